// Owners for poppler's objects: the library hands out new objects that the caller deletes.
#pragma once

#include <poppler-document.h>
#include <poppler-page.h>

#include <memory>

namespace hv::drive {

using PdfDocument = std::unique_ptr<poppler::document>;
using PdfPage = std::unique_ptr<poppler::page>;

}  // namespace hv::drive
