option(TUSKARA_WERROR "Treat compiler warnings as errors (the test build does)" OFF)

function(tuskara_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
  if(TUSKARA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
