# Debian's cpp-httplib is a compiled library; its header must see the same options it was built with.
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
find_library(HTTPLIB_LIBRARY cpp-httplib REQUIRED)
add_library(httplib_debian INTERFACE)
target_include_directories(httplib_debian INTERFACE ${HTTPLIB_INCLUDE_DIR})
target_compile_definitions(httplib_debian INTERFACE CPPHTTPLIB_OPENSSL_SUPPORT CPPHTTPLIB_ZLIB_SUPPORT
                           CPPHTTPLIB_BROTLI_SUPPORT)
target_link_libraries(httplib_debian INTERFACE ${HTTPLIB_LIBRARY} OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
