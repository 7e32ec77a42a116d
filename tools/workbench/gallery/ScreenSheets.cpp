/*
 * Walks each wanted tour in a driver started for it alone, and gathers a named picture of every
 * screen the walk reports into one sheet.
 */
#include "workbench/Tours.h"
#include "workbench/gallery/Gallery.h"

namespace ql {
namespace {

/// The real game's screens, tour by tour.
void DrawScreens(Gallery& gallery) {
    std::vector<Gallery::Cell> cells;
    for (const Tour& tour : Tour::All()) {
        if (!gallery.Wants(tour.name)) continue;
        DriverOptions options = gallery.Options();
        // Drops any profile given on the command line, so each tour begins from its own account.
        options.profile.clear();
        options.account = tour.account;
        Driver& driver = gallery.Start(options);
        Guarded([&] {
            tour.Walk(driver, [&](const std::string& screen) {
                for (const std::string& fault : driver.TextFaults()) Log::Error("{}: {}", screen, fault);
                cells.push_back({screen, driver.Capture()});
            });
        });
    }
    gallery.Save("screens", cells, 4, 2);
}

QL_GALLERY_SHEET(screens, DrawScreens);

}  // namespace
}  // namespace ql
