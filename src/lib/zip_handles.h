// Owners for libzip's handles. An archive opened only for reading is discarded, never written back.
#pragma once

#include <zip.h>

#include "lib/c_handle.h"

namespace hv {

using ZipArchive = CHandle<zip_t, zip_discard>;
using ZipEntry = CHandle<zip_file_t, zip_fclose>;
// A source is the caller's until an archive opened from it takes it over (then `release` it).
using ZipSource = CHandle<zip_source_t, zip_source_free>;

}  // namespace hv
