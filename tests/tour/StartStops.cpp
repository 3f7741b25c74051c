#include "screens/start/PantallaLogin.h"
#include "tour/Tour.h"

namespace tour {
namespace {

using namespace kwizendor;
using namespace support;

const Route ROUTE{
    {"start_splash", [](TestApp&) {}},
    {"start_login",
     [](TestApp& app) {
         app.open(PantallaLogin::createScene());
         app.fill(field()[0], LONG_NAME);
     }},
};

} // namespace
} // namespace tour
