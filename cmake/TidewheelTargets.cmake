# Build settings for Tidewheel's own targets.

function(tw_own_code target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(TW_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
