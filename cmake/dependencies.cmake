# Every native dependency comes from Debian's packages (scripts/setup.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(CURL REQUIRED)
# GTK 3.20 for the native file chooser and the pointer's seat (window dragging).
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0>=3.20)
# WebKitGTK 2.40 for script messages that carry a reply, which the bridge answers every call with.
pkg_check_modules(WEBKIT REQUIRED IMPORTED_TARGET webkit2gtk-4.1>=2.40)
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(IDN2 REQUIRED IMPORTED_TARGET libidn2)
pkg_check_modules(BROTLI REQUIRED IMPORTED_TARGET libbrotlidec libbrotlienc)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# Text extraction of the case folder: PDF through poppler (DOCX through libzip).
pkg_check_modules(POPPLER_CPP REQUIRED IMPORTED_TARGET poppler-cpp)
# PDFs made by the tests and benchmarks of text extraction.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
