# Per-build identity of the app: store package, ad-service and mediation
# identifiers, the iOS store number and the maker's addresses. These values
# are compiled into AppParams and the device-action settings; change them
# here for another build, never in code.
set(SEPTET_APP_PACKAGE            "games.septet.words")
set(SEPTET_PRODUCT_NAME           "Septet")
set(SEPTET_COMPANY_NAME           "Septet Games")
set(SEPTET_IOS_STORE_ID           "1000000007")

set(SEPTET_ADS_ANDROID_APP_ID     "pub-0000000000000000~1000000001")
set(SEPTET_ADS_ANDROID_BANNER     "pub-0000000000000000/1000000002")
set(SEPTET_ADS_ANDROID_FULL       "pub-0000000000000000/1000000003")
set(SEPTET_ADS_IOS_APP_ID         "pub-0000000000000000~1000000004")
set(SEPTET_ADS_IOS_BANNER         "pub-0000000000000000/1000000005")
set(SEPTET_ADS_IOS_FULL           "pub-0000000000000000/1000000006")
set(SEPTET_MEDIATION_BANNER_ANDROID   "b0c1d2e3f4a5b6c7")
set(SEPTET_MEDIATION_FULL_ANDROID     "f0e1d2c3b4a59687")
set(SEPTET_MEDIATION_REWARDED_ANDROID "a1b2c3d4e5f60718")
set(SEPTET_MEDIATION_GAME_ID          "s7e7p7t7t")

set(SEPTET_SUPPORT_EMAIL          "support@septet.invalid")
set(SEPTET_PUBLISHER_NAME         "Septet Games")
set(SEPTET_IOS_DEVELOPER_PAGE     "https://apps.apple.com/developer/septet-games/id1000000000")
set(SEPTET_SOCIAL_PAGE            "https://social.septet.invalid/septetgames")

# Store hosts of the store links: the web pages of the download link, and
# the host the iOS store app opens for "itms-apps" addresses.
set(SEPTET_IOS_STORE_WEB_HOST     "apps.apple.com")
set(SEPTET_ANDROID_STORE_WEB_HOST "play.google.com")
set(SEPTET_IOS_STORE_HOST         "itunes.apple.com")

# The maker's servers: the message endpoint, the image endpoint's address
# prefix (the image id is appended) and the web folder of the more-games
# list. Empty: the features stay quiet. A run overrides each with
# SEPTET_MESSAGE_SERVER, SEPTET_IMAGE_SERVER and SEPTET_MORE_GAMES_SERVER.
set(SEPTET_MESSAGE_SERVER         "")
set(SEPTET_IMAGE_SERVER           "")
set(SEPTET_MORE_GAMES_SERVER      "")
