# The maker's addresses, for services/BuildSettings.h. Without them the plug-in contacts nobody and opens no page.

set(VYRMOTH_NOTIFICATIONS_ENDPOINT "" CACHE STRING "Base address of the notifications feed, as scripts/scramble prints it")
set(VYRMOTH_SCRAMBLER_KEY "Quernstone" CACHE STRING "The key that the endpoint was scrambled with (not a secret)")

foreach(page WEBSITE RELEASE_NOTES MANUAL SUPPORT ACCOUNT DISCORD INSTAGRAM BLUESKY FACEBOOK YOUTUBE ROOM_VENDOR)
    set(VYRMOTH_URL_${page} "" CACHE STRING "Address of a web page that the editor links to")
endforeach()

if(VYRMOTH_SCRAMBLER_KEY STREQUAL "")
    message(FATAL_ERROR "VYRMOTH_SCRAMBLER_KEY must not be empty")
endif()

configure_file(${PROJECT_SOURCE_DIR}/src/services/BuildSettingValues.h.in generated/BuildSettingValues.h @ONLY)
target_include_directories(vyrmoth_services PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
