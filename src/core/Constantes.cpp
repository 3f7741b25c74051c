/*
 * Fills in the members of `Constantes` that depend on the build, from the macros of
 * BuildSettings.h. Constantes.h does not include that header, so a changed setting does not by
 * itself recompile the files that use only Constantes.h.
 */
#include "core/Constantes.h"

#include "BuildSettings.h"

namespace kwizendor {

const char* const Constantes::CLAVE_CIFRADO = KWIZENDOR_CIPHER_KEY;
// Every member that Constantes.h declares without a value needs its one definition here;
// otherwise, its first use fails at link time.
const char* const Constantes::URL_FOTOS_PERFIL = KWIZENDOR_URL_PROFILE_PICTURES;
const char* const Constantes::URL_MARKET_ANDROID = KWIZENDOR_URL_MARKET_ANDROID;
const char* const Constantes::URL_MARKET_IOS = KWIZENDOR_URL_MARKET_IOS;
const char* const Constantes::URL_MARKET_AMAZON = KWIZENDOR_URL_MARKET_AMAZON;
const char* const Constantes::URL_WEB_ZORVELA = KWIZENDOR_URL_WEB_ZORVELA;
const char* const Constantes::URL_FACEBOOK = KWIZENDOR_URL_FACEBOOK;
const char* const Constantes::URL_TWITTER = KWIZENDOR_URL_TWITTER;
const char* const Constantes::URL_WEB_VUELTREX = KWIZENDOR_URL_WEB_VUELTREX;
const char* const Constantes::URL_WEB_TUMBALO = KWIZENDOR_URL_WEB_TUMBALO;
const char* const Constantes::URL_WEB_ENCAJON = KWIZENDOR_URL_WEB_ENCAJON;
const char* const Constantes::URL_WEB_PALABRIX = KWIZENDOR_URL_WEB_PALABRIX;
const char* const Constantes::URL_WEB_DADOLIN = KWIZENDOR_URL_WEB_DADOLIN;
const char* const Constantes::URL_WEB_ANILLOX = KWIZENDOR_URL_WEB_ANILLOX;

} // namespace kwizendor
