/*
 * Finds, reads and parses the game's files. Load asks in turn the contents given to Provide, its
 * cache of parsed files, the registered sources and the disk; Read knows only the provided
 * contents and the disk. Provided contents live in a Global and go when the globals are reset,
 * while the cache and the sources last as long as the process.
 */
#include "platform/core/Assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/Global.h"

namespace ql::Assets {
namespace {

namespace fs = std::filesystem;

struct Provided {
    std::map<std::string, std::string> files;
};

/// Beside the program in a build folder, under share/ once installed.
const fs::path& DataFolder() {
    static const fs::path folder = [] {
        // On Linux this link leads to the running program, so the folder doesn't depend on the
        // working directory. A program in /usr/bin without assets beside it uses
        // /usr/share/quiverlight.
        const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
        return fs::exists(programs / "assets") ? programs : programs.parent_path() / "share/quiverlight";
    }();
    return folder;
}

const std::string* FindProvided(const std::string& path) {
    const auto& files = Global<Provided>().files;
    const auto file = files.find(path);
    return file == files.end() ? nullptr : &file->second;
}

std::vector<Source>& Sources() {
    // Built on first use, so that AddSource also works while the static variables of other files
    // are being initialised.
    static std::vector<Source> sources;
    return sources;
}

Node MakeUp(const std::string& path) {
    // The first source that gives a document wins, in the order in which they were added.
    for (const Source source : Sources()) {
        if (const Node document = source(path)) return document;
    }
    return {};
}

}  // namespace

fs::path Locate(const std::string& path) {
    // A generated file hides one of the same path in assets; when neither exists, the path in
    // assets is returned.
    const fs::path generated = DataFolder() / "generated" / path;
    return fs::is_regular_file(generated) ? generated : DataFolder() / "assets" / path;
}

bool Exists(const std::string& path) {
    return FindProvided(path) || fs::is_regular_file(Locate(path)) || MakeUp(path);
}

std::string Read(const std::string& path) {
    if (const std::string* contents = FindProvided(path)) return *contents;
    std::ifstream file(Locate(path), std::ios::binary);
    if (!file) throw AssetError("assets/" + path + " is missing");
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

Node Load(const std::string& path, const Node& wantedBy) {
    // Files don't change under a running game, so this cache may outlive an App.
    static std::map<std::string, Node> parsed;
    // Parsed afresh on each call and kept out of the cache, so that new contents count at once and
    // don't outlast the App.
    if (const std::string* contents = FindProvided(path)) return Node::Parse(*contents, "assets/" + path);
    if (const auto known = parsed.find(path); known != parsed.end()) return known->second;
    if (const Node document = MakeUp(path)) return document;
    // Checked here because the error from Read couldn't point at the node that asked for the file.
    if (wantedBy && !Exists(path)) wantedBy.Fail("assets/" + path + " is missing");
    return parsed.emplace(path, Node::Parse(Read(path), "assets/" + path)).first->second;
}

std::vector<std::string> List(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    const fs::path root = DataFolder() / "assets" / folder;
    if (!fs::is_directory(root)) return names;
    // Walks only the assets folder on disk; generated, provided and made-up documents aren't
    // listed.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != extension) continue;
        // For the folder "sounds", the file sounds/ui/click.yaml becomes "ui/click".
        names.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    // The iterator's order is unspecified; sorting makes it the same on each machine.
    std::ranges::sort(names);
    return names;
}

Node Config() {
    return Load("config.yaml");
}

bool AddSource(Source source) {
    Sources().push_back(source);
    // Having a result lets the call stand as the initialiser of a static variable.
    return true;
}

void Provide(const std::string& path, std::string contents) {
    Global<Provided>().files[path] = std::move(contents);
}

}  // namespace ql::Assets
