# Compiles JUCE's modules once, as vyrmoth_juce, which everything else links.

if(VYRMOTH_JUCE_DIR)
    add_subdirectory(${VYRMOTH_JUCE_DIR} ${PROJECT_BINARY_DIR}/juce EXCLUDE_FROM_ALL)
else()
    find_package(JUCE CONFIG REQUIRED)
endif()

add_library(vyrmoth_juce STATIC)

target_link_libraries(vyrmoth_juce PRIVATE
    juce::juce_audio_utils
    juce::juce_dsp
    juce::juce_opengl)

target_compile_definitions(vyrmoth_juce PRIVATE
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_LOAD_CURL_SYMBOLS_LAZILY=1
    JUCE_MODAL_LOOPS_PERMITTED=1 # for the tests and tools, which pump the message loop themselves
    JUCE_STANDALONE_APPLICATION=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_USE_CURL=1
    JUCE_USE_OGGVORBIS=0
    JUCE_USE_WINDOWS_MEDIA_FORMAT=0
    JUCE_WEB_BROWSER=0)

target_compile_definitions(vyrmoth_juce INTERFACE $<TARGET_PROPERTY:vyrmoth_juce,COMPILE_DEFINITIONS>)
target_include_directories(vyrmoth_juce SYSTEM INTERFACE $<TARGET_PROPERTY:vyrmoth_juce,INCLUDE_DIRECTORIES>)
target_compile_options(vyrmoth_juce PRIVATE -w)

if(NOT VYRMOTH_JUCE_DIR)
    # The packaged JUCE uses the system's codecs; JUCE's own release bundles them. On Windows they are the static
    # libraries of scripts/windows-libraries.
    if(WIN32)
        find_library(VYRMOTH_FLAC_LIBRARY libFLAC.a REQUIRED)
        find_library(VYRMOTH_PNG_LIBRARY libpng16.a REQUIRED)
        find_library(VYRMOTH_JPEG_LIBRARY libjpeg.a REQUIRED)
        find_library(VYRMOTH_ZLIB_LIBRARY libz.a REQUIRED)
        find_path(VYRMOTH_CODEC_HEADERS jpegint.h REQUIRED)

        target_include_directories(vyrmoth_juce SYSTEM PRIVATE ${VYRMOTH_CODEC_HEADERS})
        target_compile_definitions(vyrmoth_juce PRIVATE FLAC__NO_DLL)
        target_link_libraries(vyrmoth_juce INTERFACE
            ${VYRMOTH_FLAC_LIBRARY} ${VYRMOTH_PNG_LIBRARY} ${VYRMOTH_JPEG_LIBRARY} ${VYRMOTH_ZLIB_LIBRARY})
    else()
        target_link_libraries(vyrmoth_juce INTERFACE FLAC png16 jpeg z)
    endif()
endif()
