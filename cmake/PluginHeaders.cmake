# The headers of the two plug-in formats, as vyrmoth_format_headers. They are copied into the build folder, so that
# nothing that lies beside them is on the include path, which also keeps the system's headers out of a cross build.

find_path(VYRMOTH_CLAP_HEADERS entry.h
    PATHS /usr/include/clap /usr/share/dpf/distrho/src/clap
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED
    DOC "The folder of the CLAP headers, which holds entry.h")

find_path(VYRMOTH_FST_HEADERS fst.h
    PATHS /usr/include/pluginterfaces/fst
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED
    DOC "The folder of FST, the free description of the VST2 interface, which holds fst.h")

set(headers ${PROJECT_BINARY_DIR}/format-headers)
set(vst2_headers ${headers}/pluginterfaces/vst2.x)

file(COPY ${VYRMOTH_CLAP_HEADERS}/ DESTINATION ${headers}/clap)
file(COPY ${VYRMOTH_FST_HEADERS}/aeffect.h ${VYRMOTH_FST_HEADERS}/aeffectx.h DESTINATION ${vst2_headers}
    FOLLOW_SYMLINK_CHAIN)

file(READ ${VYRMOTH_FST_HEADERS}/fst.h fst)

# JUCE takes the size of an arrangement to include eight speakers, and writes past the end of a smaller one.
string(REPLACE "speakers[];" "speakers[8];" fst "${fst}")

# FST leaves these opcodes as placeholders, which no real host would send or understand.
macro(vyrmoth_number_opcode side name number)
    string(REPLACE "FST_${side}_OPCODE_UNKNOWN(${name})" "FST_${side}_OPCODE(${name}, ${number})" fst "${fst}")
endmacro()

vyrmoth_number_opcode(EFFECT SetBypass 44)
vyrmoth_number_opcode(EFFECT GetTailSize 52)
vyrmoth_number_opcode(HOST IOChanged 13)
vyrmoth_number_opcode(HOST UpdateDisplay 42)

# Its authors' reminders to themselves would show in every build.
string(REGEX REPLACE "# *warning [^\n]*" "" fst "${fst}")

file(WRITE ${vst2_headers}/fst.h.new "${fst}")
file(COPY_FILE ${vst2_headers}/fst.h.new ${vst2_headers}/fst.h ONLY_IF_DIFFERENT)

add_library(vyrmoth_format_headers INTERFACE)
target_include_directories(vyrmoth_format_headers SYSTEM INTERFACE ${headers})
target_compile_definitions(vyrmoth_format_headers INTERFACE FST_DONT_DEPRECATE_UNKNOWN)
