# The business's details are settings of the build. Each is checked here, so a bad value stops the configure
# with a clear message, and generated into build_settings.h.

set(ZELVANO_PHONE "+31612345678" CACHE STRING "Phone number in international form (+ and digits)")
set(ZELVANO_EMAIL "info@zelvano.example" CACHE STRING "E-mail address")
set(ZELVANO_FACEBOOK_URL "https://www.facebook.com/stichtingzelvano" CACHE STRING "Facebook page address")
set(ZELVANO_INSTAGRAM_URL "https://www.instagram.com/stichtingzelvano" CACHE STRING "Instagram profile address")
set(ZELVANO_WEB_DOMAIN "www.zelvano.example" CACHE STRING "Web shop domain")
set(ZELVANO_APP_ID "nl.zelvano.app" CACHE STRING "Application identifier (three lower-case words)")
set(ZELVANO_NOTICE "© 2024 Stichting Zelvano" CACHE STRING "Notice line of the About page")
set(ZELVANO_DEVELOPER_URL "https://studio.zelvano.example" CACHE STRING "Developer's web address")
set(ZELVANO_NOTICES_URL "https://${ZELVANO_WEB_DOMAIN}/app/notices.json" CACHE STRING
    "Address of the shop's document of special days and notices (https; empty turns them off)")

function(zelvano_check_setting name regex what)
    if(NOT "${${name}}" MATCHES "${regex}")
        message(FATAL_ERROR "${name}='${${name}}' is not ${what}")
    endif()
endfunction()

set(_label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
zelvano_check_setting(ZELVANO_PHONE "^\\+[1-9][0-9]+$" "a phone number in international form (+ and digits)")
zelvano_check_setting(ZELVANO_EMAIL "^[A-Za-z0-9._%+-]+@${_label}(\\.${_label})+$" "an e-mail address")
zelvano_check_setting(ZELVANO_FACEBOOK_URL "^https://(www\\.)?facebook\\.com/[A-Za-z0-9._-]+$"
                      "a Facebook page address (https://www.facebook.com/NAME)")
zelvano_check_setting(ZELVANO_INSTAGRAM_URL "^https://(www\\.)?instagram\\.com/[A-Za-z0-9._-]+$"
                      "an Instagram profile address (https://www.instagram.com/NAME)")
zelvano_check_setting(ZELVANO_WEB_DOMAIN "^${_label}(\\.${_label})+$" "a domain name")
zelvano_check_setting(ZELVANO_APP_ID "^[a-z][a-z0-9]*\\.[a-z][a-z0-9]*\\.[a-z][a-z0-9]*$"
                      "an identifier of three lower-case dot-separated words")
zelvano_check_setting(ZELVANO_NOTICE "^[^\n\"\\\\]+$" "one line of text without quotes or backslashes")
zelvano_check_setting(ZELVANO_DEVELOPER_URL "^https://${_label}(\\.${_label})+(/[A-Za-z0-9._~/-]*)?$"
                      "an https address")
zelvano_check_setting(ZELVANO_NOTICES_URL "^(https://${_label}(\\.${_label})+(:[1-9][0-9]*)?(/[A-Za-z0-9._~/-]*)?)?$"
                      "an https address, or empty to turn the shop's notices off")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
