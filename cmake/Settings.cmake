# What a distributor may want to change, each with a working default: cmake --preset release -DNAME=VALUE

# Builds that are to read the same local store need the same key.
set(KWIZENDOR_CIPHER_KEY "q7Vn2LxR9cTe4KbW8mZs3HdY6pJa1FgU"
    CACHE STRING "Key of the local store: 32 letters and digits, of which the first 16 count")

set(KWIZENDOR_URL_PROFILE_PICTURES "https://pictures.example.com"
    CACHE STRING "Scheme and host of the social network's picture service")
set(KWIZENDOR_URL_MARKET_ANDROID "https://android.example.com/kwizendor" CACHE STRING "The game in the Android store")
set(KWIZENDOR_URL_MARKET_IOS "https://ios.example.com/kwizendor" CACHE STRING "The game in the iOS store")
set(KWIZENDOR_URL_MARKET_AMAZON "https://store.example.com/kwizendor" CACHE STRING "The game in the third app store")
set(KWIZENDOR_URL_WEB_ZORVELA "https://www.example.com/zorvela" CACHE STRING "The maker's web site")
set(KWIZENDOR_URL_FACEBOOK "https://social.example.com/kwizendor" CACHE STRING "The game on the social network")
set(KWIZENDOR_URL_TWITTER "https://news.example.com/kwizendor" CACHE STRING "The game on the short-message service")
set(KWIZENDOR_URL_WEB_VUELTREX "https://android.example.com/vueltrex" CACHE STRING "Store page of Vueltrex")
set(KWIZENDOR_URL_WEB_TUMBALO "https://android.example.com/tumbalo" CACHE STRING "Store page of Tumbalo")
set(KWIZENDOR_URL_WEB_ENCAJON "https://android.example.com/encajon" CACHE STRING "Store page of Encajon")
set(KWIZENDOR_URL_WEB_PALABRIX "https://android.example.com/palabrix" CACHE STRING "Store page of Palabrix")
set(KWIZENDOR_URL_WEB_DADOLIN "https://android.example.com/dadolin" CACHE STRING "Store page of Dadolin")
set(KWIZENDOR_URL_WEB_ANILLOX "https://android.example.com/anillox" CACHE STRING "Store page of Anillox")

set(KWIZENDOR_APP_ID "6b1f0c52-93de-4a77-8c14-5e2a9d70b3f8" CACHE STRING
    "The GUID by which the room relay recognises the game")

# The server keeps these accounts and plays for them; the game borrows their names for its automatic opponent.
set(KWIZENDOR_HOUSE_PLAYERS
    "1:Marisol;2:Oliver;3:Greta;4:Bastien;5:Noa;6:Mateo;7:Harriet;8:Jonas;9:Amelie;10:Tariq;11:Lucia;12:Callum;13:Ingrid;14:Remy;15:Yuki"
    CACHE STRING "The fifteen automatic opponents: a list of USER_ID:NAME")
