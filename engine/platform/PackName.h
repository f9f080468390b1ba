// Names that pack files give to other files: a layout's picture, an atlas page, a particle's
// texture, a map's tileset and image. Such a name is looked up inside the pack only.
#pragma once

#include <string>

namespace engine {

// True for a relative name of plain segments ("pic.png", "sub/pic.png"); false for an empty or
// absolute name, one with a ".." segment, a backslash or a NUL.
bool isPackRelativeName(const std::string& name);

// The file `name` beside the file that names it (`folder` is that file's folder): the joined path
// when name is pack-relative and a regular file is there, else empty.
std::string besidePackFile(const std::string& folder, const std::string& name);

}  // namespace engine
