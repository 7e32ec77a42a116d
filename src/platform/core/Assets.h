#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Node.h"

/// The game's files. Paths are relative to assets/; what the build makes (tunes, icon glyphs) is found there too.
namespace ql::Assets {

/// Where the file is, or would be, on disk.
std::filesystem::path Locate(const std::string& path);
bool Exists(const std::string& path);
/// A missing file is an `AssetError`.
std::string Read(const std::string& path);
/// A YAML file, parsed once. A missing one is reported at `wantedBy`, when that is given.
Node Load(const std::string& path, const Node& wantedBy = {});
/// Every file below `folder` with that extension, sorted, as "Sub/Name": without the folder and the extension.
std::vector<std::string> List(const std::string& folder, const std::string& extension = ".yaml");
/// config.yaml.
Node Config();

/// Makes up documents that have no file; gives an absent node for a path that it doesn't know.
using Source = Node (*)(const std::string& path);
/// For good, not just for one `App`.
bool AddSource(Source source);

/// Stands in for a file until the `App` ends, so that a test can bring its own small assets.
void Provide(const std::string& path, std::string contents);

}  // namespace ql::Assets
