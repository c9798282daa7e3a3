# The maker's addresses. An empty one switches off its link or its check.
set(TARVOLEN_SITE_URL "" CACHE STRING "The product's web site")
set(TARVOLEN_MAIL "" CACHE STRING "The maker's contact mail address")
set(TARVOLEN_DONATION_URL "" CACHE STRING "The donation page; %1 stands for the language code, FR or US")
set(TARVOLEN_UPDATE_URL "" CACHE STRING "The published version file, ending in .version")
set(TARVOLEN_DOWNLOAD_URL "" CACHE STRING "The download page")

set(TARVOLEN_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")
option(TARVOLEN_LINK_ONLY "Build only Tarvolink, which needs no library" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_FOREACH)

if(TARVOLEN_SANITIZE)
    add_compile_options(-fsanitize=${TARVOLEN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${TARVOLEN_SANITIZE})
endif()

if(WIN32)
    set(TARVOLEN_SYSTEM windows)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX= _WIN32_WINNT=0x0A00)
else()
    set(TARVOLEN_SYSTEM linux)
    find_program(MOLD_PROGRAM mold)
    if(MOLD_PROGRAM)
        add_link_options(-fuse-ld=mold)
    endif()
endif()

if(MINGW)
    # Two faults of this compiler for this target, kept out of the programs:
    # - With no futex on Windows, its libstdc++'s atomic waits can miss a wake-up, and std::binary_semaphore rests on
    #   them: a std::stop_callback that ends while its callback runs on another thread then waits for ever. The
    #   system's semaphores miss none.
    # - Its SLP vectoriser can give wrong code: a call that it surrounds receives another object's bytes in place of
    #   its arguments.
    add_compile_definitions($<$<COMPILE_LANGUAGE:CXX>:_GLIBCXX_USE_POSIX_SEMAPHORE=1>)
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-tree-slp-vectorize>)
endif()

# Paths relative to the tree let several checkouts share one cache.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()
