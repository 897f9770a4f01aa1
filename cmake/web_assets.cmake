# The Vite build of web/ becomes part of the program: tools/embed_assets compresses every file of
# build/web with brotli into a generated source, together with the script hashes of the page policy.
set(HV_WEB_OUT "${PROJECT_SOURCE_DIR}/build/web")
file(GLOB_RECURSE HV_WEB_SOURCES CONFIGURE_DEPENDS
     "${PROJECT_SOURCE_DIR}/web/*.ts" "${PROJECT_SOURCE_DIR}/web/*.tsx" "${PROJECT_SOURCE_DIR}/web/*.css"
     "${PROJECT_SOURCE_DIR}/web/*.html" "${PROJECT_SOURCE_DIR}/web/public/*")
list(FILTER HV_WEB_SOURCES EXCLUDE REGEX "\\.test\\.tsx?$")

find_program(HV_NPM npm REQUIRED)
add_custom_command(
  OUTPUT "${HV_WEB_OUT}/index.html"
  COMMAND "${HV_NPM}" run --silent build -- --logLevel warn
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  DEPENDS ${HV_WEB_SOURCES} "${PROJECT_SOURCE_DIR}/package.json" "${PROJECT_SOURCE_DIR}/vite.config.ts"
          "${HV_SETTINGS_FILE}"
  COMMENT "Building the web interface")

add_executable(hv_embed_assets tools/embed_assets.cpp)
target_link_libraries(hv_embed_assets PRIVATE PkgConfig::BROTLI OpenSSL::Crypto)
hv_warnings(hv_embed_assets)

set(HV_BRIDGE_SCRIPT "${PROJECT_SOURCE_DIR}/src/platform/linux/bridge.js")
add_custom_command(
  OUTPUT "${HV_GENERATED_DIR}/embedded_assets.cpp"
  COMMAND hv_embed_assets --web "${HV_WEB_OUT}" --script bridge_script=${HV_BRIDGE_SCRIPT}
          --out "${HV_GENERATED_DIR}/embedded_assets.cpp"
  DEPENDS hv_embed_assets "${HV_WEB_OUT}/index.html" "${HV_BRIDGE_SCRIPT}"
  COMMENT "Embedding the web interface")
add_custom_target(hv_web_assets DEPENDS "${HV_GENERATED_DIR}/embedded_assets.cpp")
