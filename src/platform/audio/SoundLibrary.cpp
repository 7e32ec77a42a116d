/*
 * Gathers the recipes of the YAML files under sounds, and gives each a deferred future that does
 * its synthesis. Whoever first waits on a future, the thread of PrepareAll or a caller of Get,
 * runs it there; the other shares the result. A recipe can play another's samples through "like"
 * and still set its own volume, speed and variation.
 */
#include "platform/audio/SoundLibrary.h"

#include "platform/audio/Synthesis.h"
#include "platform/core/Assets.h"

namespace ql {

SoundLibrary::SoundLibrary() {
    for (const std::string& file : Assets::List("sounds")) {
        const Node recipes = Assets::Load("sounds/" + file + ".yaml");
        for (const auto& [name, recipe] : recipes.Entries()) {
            recipe.AllowKeys({"layers", "like", "volume", "speed", "vary"});
            if (!recipes_.emplace(name, recipe).second) recipe.Fail("another sound has this name");
            const auto synthesise = [source = recipe] { return Synthesise(source.At("layers")); };
            samples_.emplace(name, std::async(std::launch::deferred, synthesise));
        }
    }
}

std::vector<std::string> SoundLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes_) names.push_back(name);
    return names;
}

void SoundLibrary::PrepareAll() {
    // The map is copied, but copies of a shared_future share one state, so what this thread
    // synthesises is what Get hands out.
    preparer_ = std::jthread([sounds = samples_](const std::stop_token& stop) {
        for (const auto& [name, samples] : sounds) {
            // An exception from the synthesis stays in the future: wait() doesn't rethrow it,
            // get() does. After a stop request the remaining sounds are passed over, but one under
            // way is finished.
            if (!stop.stop_requested()) samples.wait();
        }
    });
}

SoundLibrary::Effect SoundLibrary::Get(const std::string& name) {
    if (!Has(name)) throw AssetError("there is no sound \"" + name + "\" in assets/sounds");
    const Node& recipe = recipes_.at(name);
    // "like" is followed for one step only: the samples and the fallback settings both come from
    // the recipe that it names.
    const std::string source = recipe["like"].Or(name);
    if (!Has(source)) recipe.Fail("there is no sound \"" + source + '"');
    const Node& original = recipes_.at(source);

    // The recipe's own setting wins, then that of the recipe it is like, then the usual one.
    const auto setting = [&](const char* key, float usual) { return recipe[key].Or(original[key].Or(usual)); };
    return {&samples_.at(source).get(), setting("volume", 0.35f), setting("speed", 1), setting("vary", 0.05f), name};
}

}  // namespace ql
