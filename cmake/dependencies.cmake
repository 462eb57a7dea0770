# Third-party code, built from Debian's sources (see tools/setup.sh) and linked statically.
set(deps ${PROJECT_SOURCE_DIR}/build/deps)

set(tinyxml_sources tinystr tinyxml tinyxmlerror tinyxmlparser)
list(TRANSFORM tinyxml_sources REPLACE ".+" ${deps}/tinyxml/\\0.cpp)
add_library(tinyxml STATIC EXCLUDE_FROM_ALL ${tinyxml_sources})
target_include_directories(tinyxml SYSTEM PUBLIC ${deps}/tinyxml)
target_compile_definitions(tinyxml PRIVATE NDEBUG)  # It asserts on malformed input.

if(WIN32)
    set(png_sources png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset pngtrans
        pngwio pngwrite pngwtran pngwutil)
    list(TRANSFORM png_sources REPLACE ".+" ${deps}/libpng1.6/\\0.c)
    configure_file(${deps}/libpng1.6/scripts/pnglibconf.h.prebuilt libpng/pnglibconf.h COPYONLY)
    add_library(png STATIC EXCLUDE_FROM_ALL ${png_sources})
    target_include_directories(png SYSTEM PUBLIC ${deps}/libpng1.6 ${PROJECT_BINARY_DIR}/libpng)
    target_link_libraries(png PUBLIC z)
endif()

set(googletest /usr/src/googletest/googletest)
add_library(gtest STATIC EXCLUDE_FROM_ALL ${googletest}/src/gtest-all.cc ${googletest}/src/gtest_main.cc)
target_include_directories(gtest SYSTEM PUBLIC ${googletest}/include PRIVATE ${googletest})
