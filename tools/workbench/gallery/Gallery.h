#pragma once

#include <string>
#include <vector>

#include "workbench/Driver.h"

/// Adds a kind of sheet to the gallery: `QL_GALLERY_SHEET(models, DrawModels);`
#define QL_GALLERY_SHEET(name, draw) static const bool kSheet_##name = ::ql::Gallery::AddSheet(#name, draw)

namespace ql {

/// Writes labelled contact sheets of the game's art into a folder.
class Gallery {
public:
    using Sheet = void (*)(Gallery& gallery);

    struct Cell {
        std::string caption;
        Image picture;
    };

    static bool AddSheet(std::string_view name, Sheet draw);

    /// Only subjects whose names contain one of the `filters` are shown, when there are any.
    Gallery(std::filesystem::path folder, DriverOptions options, std::vector<std::string> filters);

    /// Draws the named kinds of sheet, or all of them. Returns how many errors were logged.
    int Draw(const std::vector<std::string>& sheets);

    /// What the command line asked for.
    const DriverOptions& Options() const { return options_; }
    bool Wants(std::string_view subject) const;
    /// Ends the last driver and starts a new one.
    Driver& Start(const DriverOptions& options);
    /// The same with an empty scene, on a screen of that size.
    Driver& StartEmpty(glm::ivec2 size);
    /// Lays equal pictures out in rows; more than `rowsPerPage` of them go on into NAME-2.png and so on.
    void Save(const std::string& name, const std::vector<Cell>& cells, int columns, int rowsPerPage = 6) const;

private:
    void Stop();

    std::filesystem::path folder_;
    DriverOptions options_;
    std::vector<std::string> filters_;
    std::optional<Driver> driver_;
    int errors_ = 0;
};

}  // namespace ql
