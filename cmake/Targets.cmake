# What our own targets have in common.

add_library(vyrmoth_options INTERFACE)
target_include_directories(vyrmoth_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(vyrmoth_options INTERFACE VYRMOTH_VERSION="${PROJECT_VERSION}")
target_link_libraries(vyrmoth_options INTERFACE vyrmoth_juce)
target_compile_options(vyrmoth_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers
    $<$<BOOL:${VYRMOTH_WARNINGS_AS_ERRORS}>:-Werror>)

# Parsing JUCE's headers is most of the time that a source file takes to compile.
set(VYRMOTH_PRECOMPILED_HEADERS
    <juce_audio_utils/juce_audio_utils.h>
    <juce_dsp/juce_dsp.h>
    <optional>
    <span>)

# Lists the C++ sources below FOLDER, and notices when one is added or removed.
function(vyrmoth_find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# vyrmoth_add_library(FOLDER STATIC|OBJECT [libraries...]) makes vyrmoth_FOLDER of the sources below FOLDER.
function(vyrmoth_add_library folder type)
    vyrmoth_find_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    add_library(vyrmoth_${folder} ${type} ${sources})
    target_link_libraries(vyrmoth_${folder} PUBLIC vyrmoth_options ${ARGN})

    if(folder STREQUAL "core")
        target_precompile_headers(vyrmoth_core PRIVATE ${VYRMOTH_PRECOMPILED_HEADERS})
    else()
        target_precompile_headers(vyrmoth_${folder} REUSE_FROM vyrmoth_core)
    endif()
endfunction()
