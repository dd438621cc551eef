# The kernels are compiled once for each instruction set. Only these files may use more than the baseline.

function(vyrmoth_add_kernel_options file)
    set_property(SOURCE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${file} APPEND PROPERTY COMPILE_OPTIONS ${ARGN})
    set_property(SOURCE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${file} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Their small loops have to be unrolled into registers, and a debug build has to keep up with real time too.
# Carrying loaded values from one turn of a loop to the next would push the sums out of those registers.
foreach(file Kernels.cpp KernelsAvx2.cpp KernelsAvx512.cpp)
    vyrmoth_add_kernel_options(${file} -O3 -ffp-contract=fast
        $<$<CXX_COMPILER_ID:GNU>:-fno-predictive-commoning>)
endforeach()

if(CMAKE_SIZEOF_VOID_P EQUAL 8 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|)$")
    if(MINGW AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # GCC spills wide vectors with aligned moves, although it cannot align the stack beyond 16 bytes on Windows.
        set(unaligned_spills -Wa,-muse-unaligned-vector-move)
    endif()

    vyrmoth_add_kernel_options(KernelsAvx2.cpp -mavx2 -mfma ${unaligned_spills})
    vyrmoth_add_kernel_options(KernelsAvx512.cpp -mavx512f -mfma ${unaligned_spills})
endif()
