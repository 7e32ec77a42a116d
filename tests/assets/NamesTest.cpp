/*
 * Looks for names of assets that lead nowhere. Literal names are picked out of sources and tables
 * with the patterns in kNamings and put to a check of their kind. Names that code assembles are
 * covered by calling such code, and others by loading templates, scenes and stages or by starting
 * runs and comparing the states' clips with the animations. Two further tests compare the pictures
 * with one another and make sure that missing assets are reported.
 */
#include <fstream>
#include <regex>
#include <set>

#include "actors/monster/MonsterActor.h"
#include "actors/weapons/eWeapon.h"
#include "data/tables/Table_ChapterInfo.h"
#include "data/tables/Table_Equip.h"
#include "data/tables/Table_Player.h"
#include "lobby/heroines/HeroineFigure.h"
#include "lobby/items/ItemLooks.h"
#include "lobby/skills/SkillPopup.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Strings.h"
#include "platform/render/model/Model.h"
#include "platform/ui/drawing/SpriteLibrary.h"
#include "platform/ui/text/TextLayout.h"
#include "stage/RunTest.h"
#include "stage/rooms/RoomScenes.h"

namespace ql {
namespace {

namespace fs = std::filesystem;

bool IsSprite(const std::string& name) {
    return SpriteLibrary::Shared().Has(name);
}
bool IsSound(const std::string& name) {
    return Mixer::Current().Library().Has(name);
}
// Searches the raw text of the template, so a name counts wherever it stands in it.
bool IsInSoundBank(const std::string& name) {
    return Assets::Read("templates/ETC/SoundManager.yaml").find(name) != std::string::npos;
}
bool IsSummonable(const std::string& name) {
    return name == "None" || Templates::Exists("Monster/" + name);
}
// Goes by the language that is set at the moment, so a caller that varies the language must switch
// first.
bool HasGlyphs(const std::string& text) {
    return !TextLayout::Fit(ReadMarkup(text), {.script = ScriptOfLanguage(Localization::Language())}).LacksGlyph();
}

/// A way in which files name assets: every quoted text within what `context` matches is a name that must exist. One
/// that ends a piece at a time, with a "+" after it or a "{}" in it, is left to the checks of families.
struct Naming {
    const char* folder;
    const char* context;
    bool (*exists)(const std::string& name);
};

// A match may span several lines, as a file is read as one text and a class such as [^}] takes in
// line ends. The first pattern keeps a plus sign in the match so that NamesIn can tell a piece
// from a name. A refusal may be a key or a plain sentence, told apart by a space.
const Naming kNamings[] = {
    {"src", R"x("(?:UI|UIEffect|ETC|Effect|Monster|Weapon|PC|Map|Heroine|Services)/[^"]+"(?: \+)?)x",
     Templates::Exists},
    {"src", R"x(arrSummonsList = \{[^}]*)x", IsSummonable},
    {"src", R"x((?:Localize|>SetKey|label\.SetKey)\((?:\(\)|[^,;()])*|strictRefusal = "\w+")x", Localization::Has},
    {"src", R"x(\.refusals = \{[^}]*)x", [](auto& key) { return Localization::Has(key) || key.find(' ') != key.npos; }},
    {"src", R"x(Audio::Play\(\{[^}]*|"Sound/[^"]*")x", IsSound},
    {"src", R"x(PlaySound\([^)]*)x", IsInSoundBank},
    {"src", R"x(SetName\((?:\(\)|[^;(])*|listing\("\w+"|\.icon = [^,}]*)x", IsSprite},
    {"src", R"x("[^"\n]*[^\x01-\x7f][^"\n]*")x", HasGlyphs},
    {"assets/tables", R"x((?:Name|Desc|Description|SkillInfo)": "[A-Z]\w+")x", Localization::Has},
    {"assets/tables", R"x((?:"Icon|"CardName)": "\w+")x", IsSprite},
    {"assets/tables", R"x("Summons": "[^"]+")x", IsSummonable},
};

// Copies the matches into strings, so text and pattern may be temporaries that end with the call.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern, int group = 0) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, group), std::sregex_token_iterator()};
}

std::vector<std::string> NamesIn(const fs::path& file, const Naming& naming) {
    // A table match starts with its column, whose closing quote would pair with the opening one of
    // the value: Name": "Sword" would yield the colon between them as a name. With the column cut
    // off, "Sword" is left.
    static const std::regex kColumn(R"x(^"?\w+": )x");
    static const std::regex kQuoted(R"x("([^"]*)"( \+)?)x");
    std::ifstream in(file);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    std::vector<std::string> names;
    for (const std::string& context : Matches(text, std::regex(naming.context))) {
        // Group 0 keeps the quotes and a plus sign, which the test for pieces needs: "Weapon/" +
        // is skipped, while "UI/Bag" loses its quotes and gives UI/Bag.
        for (const std::string& quoted : Matches(std::regex_replace(context, kColumn, ""), kQuoted)) {
            const bool isPiece = quoted.ends_with('+') || quoted.ends_with("/\"") || quoted.find("{}") != quoted.npos;
            if (!isPiece && quoted != R"("")") names.push_back(quoted.substr(1, quoted.size() - 2));
        }
    }
    return names;
}

class NamesTest : public RunTest {
protected:
    NamesTest() : RunTest(AccountKind::Lobby) { driver.SignIn(); }

    void CheckLiterals() {
        // The asset folder lies in the project. With a trailing slash left on it, parent_path
        // would return that folder itself, which canonical prevents.
        const fs::path project = fs::canonical(Assets::Locate("")).parent_path();
        for (const Naming& naming : kNamings) {
            int found = 0;
            for (const fs::path& file : fs::recursive_directory_iterator(project / naming.folder)) {
                if (!fs::is_regular_file(file)) continue;
                for (const std::string& name : NamesIn(file, naming)) {
                    EXPECT_TRUE(naming.exists(name)) << file << " names " << name;
                    ++found;
                }
            }
            // A pattern that matches nothing would otherwise pass unnoticed, for instance once a
            // function has a new name.
            EXPECT_GT(found, 0) << "nothing is written like " << naming.context << " any more";
        }
    }

    /// Names that code puts together. Asking for a missing text, template or model is an error in itself.
    void CheckFamilies() {
        for (const eWeapon kind : EnumValues<eWeapon>()) Guarded([&] { Templates::Load("Weapon/" + EnumName(kind)); });
        for (const SkillData& skill : Table_Skill::Instance()->Get_AllSkillData()) {
            // A brace left over means that a value was not filled in.
            EXPECT_THAT(SkillPopup::Get_DescWithValue(skill, false), testing::Not(testing::HasSubstr("{")));
        }
        for (const PlayerData& heroine : Table_Player::Instance()->Get_list_PlayerData()) {
            Templates::Load("PC/Prefaps/" + heroine.Prefap);
            BuildFigure(heroine, shelf, 1);
        }
        // The results of the lookups are dropped, as a missing text reports itself.
        for (const EquipData& item : EveryItem()) {
            item.Get_ItemStat(true);
            item.Get_ItemUpgradeMaterialName();
            ColoredGradeName(item.Grade);
            EXPECT_TRUE(IsSprite(PlateOf(item.Grade)));
        }
        for (int tip = 1; tip <= 11; ++tip) Localize(fmt::format("Tip{:02}", tip));
        for (const int remover : {301, 302}) Localize(fmt::format("ADRemoverRetrive{}", remover));
        for (int kind = 0; kind < kScrollKinds; ++kind) Localize(fmt::format("Scroll{}Desc", kind));
        for (int chapter = 1; chapter <= MyValue::MaxChapter; ++chapter) {
            EXPECT_TRUE(Assets::Exists(Mixer::TuneFile(fmt::format("Chapter{}", chapter)))) << chapter;
        }
    }

    /// Reading a template checks its sprites, texts, sounds, models, references and handlers.
    void LoadEverything() {
        for (const std::string& path : Assets::List("templates")) {
            // One with parameters is loaded by those that use it.
            if (!Assets::Load("templates/" + path + ".yaml")["params"]) Guarded([&] { Check(*Templates::Load(path)); });
        }
        for (const std::string& scene : Assets::List("scenes")) CheckScene(Assets::Load("scenes/" + scene + ".yaml"));
        for (int chapter = 1; chapter <= MyValue::MaxChapter; ++chapter) {
            for (int stage = 0; stage <= Table_ChapterInfo::Instance()->Chapter(chapter).MaxStage; ++stage) {
                // Destroyed at once, so that the stages do not pile up under the shelf.
                Guarded([&] { Templates::Build(DescribeStage(chapter, stage), {.parent = shelf})->DestroyNow(); });
            }
        }
        for (const std::string& sound : Mixer::Current().Library().Names()) Mixer::Current().Library().Get(sound);
        for (const std::string& sprite : SpriteLibrary::Shared().Names()) SpriteLibrary::Shared().Find(sprite);
    }

    void CheckScene(const Node& scene) {
        Guarded([&] { Check(*Templates::Build(scene, {.parent = shelf})); });
    }

    // Inactive objects are searched too, since whatever hangs under the shelf is inactive and
    // would be passed over.
    static void Check(const Object& root) {
        for (const Ref<Speaker> speaker : root.GetAllInChildren<Speaker>(Search::IncludeInactive)) {
            EXPECT_TRUE(speaker->tune.empty() || Assets::Exists(Mixer::TuneFile(speaker->tune))) << speaker->tune;
        }
        for (const Ref<Animation> animation : root.GetAllInChildren<Animation>(Search::IncludeInactive)) {
            for (const std::string& clip : animation->ClipNames()) Guarded([&] { animation->Find(clip); });
            ExpectClip(*animation, animation->defaultClip);
        }
    }

    // An empty name stands for no clip and passes.
    static void ExpectClip(const Animation& animation, const std::string& clip) {
        EXPECT_TRUE(clip.empty() || animation.Has(clip)) << animation.Owner().Path() << " has no clip " << clip;
    }

    static void ExpectClips(const QVAction& machine) {
        // Without this, a machine that has no states would pass the loop untested.
        EXPECT_FALSE(machine.m_dicState.empty());
        for (const auto& [id, state] : machine.m_dicState) ExpectClip(*machine.m_pAnimation, state->m_strAnimClip);
    }

    void ExpectClips(MonsterActor& monster) {
        // The action may appear some time after the monster is added. A failed ASSERT leaves just
        // this function, so the caller goes on to its next monster.
        ASSERT_TRUE(driver.WaitUntil([&] { return static_cast<bool>(monster.GetAction()); }, 1));
        ExpectClips(*monster.GetAction());
    }

    void CheckStates() {
        StartRun(driver, {.skills = {kIdleSkill}});
        // Counts on the models being numbered from 0 without gaps and on Wand being the last; one
        // placed after it would go untested.
        for (int weapon = 0; weapon <= static_cast<int>(eWeaponModel::Wand); ++weapon) {
            PCAction machine;
            machine.init(Heroine().m_ani.Get(), &Heroine(), static_cast<eWeaponModel>(weapon));
            ExpectClips(machine);
        }
        for (const std::string& name : Assets::List("templates/Monster")) {
            const Node description = Assets::Load("templates/Monster/" + name + ".yaml");
            // Skips templates that need parameters and those without a MonsterActor at their root.
            if (description["params"] || !Templates::Load("Monster/" + name)->Get<MonsterActor>()) continue;
            if (name.starts_with("Chapter3")) continue;
            const Ref<Object> body = Templates::Clone("Monster/" + name, {.position = Vec3(0, 0, 4)});
            Room().AddMonster(body);
            ExpectClips(*body->Get<MonsterActor>());
            // Taken out of play before the next one joins, as the waits in ExpectClips let the run
            // go on.
            body->SetActive(false);
        }
        // The champions need their own halls.
        for (int stage = 1; stage <= Table_ChapterInfo::Instance()->Chapter(3).MaxStage; ++stage) {
            StartRun(driver, {.chapter = 3, .stage = stage});
            ExpectClips(*Room().Owner().GetInChildren<MonsterActor>());
        }
    }

    static void CheckTexts() {
        // Matches numbered places such as {0} and marks in square brackets, either six hex digits
        // or a dash. Multisets compare by count and not by order, so a translation may put {1}
        // before {0} but may not lose or double one.
        const std::regex place(R"(\{\d+\}|\[(?:[0-9A-F]{6}|-)\])");
        const auto placesOf = [&](const std::string& text) {
            const std::vector<std::string> places = Matches(text, place);
            return std::multiset(places.begin(), places.end());
        };
        for (const std::string& file : Assets::List("text")) {
            const Node texts = Assets::Load("text/" + file + ".yaml");
            for (const auto& [key, row] : texts.Entries()) {
                for (const char* language : Localization::kLanguages) {
                    // Must come before Localize and HasGlyphs, which go by the current language.
                    // The last language stays set when this check is over.
                    Localization::SetLanguage(language);
                    const std::string text = Localize(key);
                    EXPECT_TRUE(!text.empty() && HasGlyphs(text)) << row.Where() << ": " << text;
                    EXPECT_EQ(placesOf(text), placesOf(row["en"].Text())) << row.Where();
                }
            }
        }
    }

    /// Each kind in each grade.
    static std::vector<EquipData> EveryItem() {
        std::vector<EquipData> items;
        // Taken by value, as the inner loop writes grade after grade into it; the table keeps its
        // own.
        for (EquipData item : Table_Equip::Instance()->Get_AllFileData()) {
            // Both bounds rely on the order of the enumerators: types after e04_Ring and grades
            // outside a01 to a06 are left out.
            if (item.EquipType > eEquipType::e04_Ring) continue;
            for (const eGrade grade : EnumValues<eGrade>()) {
                item.Grade = grade;
                if (grade >= eGrade::a01_Normal && grade <= eGrade::a06_Legend) items.push_back(item);
            }
        }
        return items;
    }

    /// What is built under it never comes to life.
    const Ref<Object> shelf = Build("active: false");
};

// CheckTexts stands last because it leaves another language set, and the checks before it would
// then run in that one.
TEST_F(NamesTest, AllThatCodeTablesAndTemplatesNameExistsInEachLanguage) {
    CheckLiterals();
    CheckFamilies();
    LoadEverything();
    CheckStates();
    CheckTexts();
}

TEST_F(NamesTest, EverySkillItemChapterAndHeroineHasAPictureOfItsOwn) {
    std::vector<std::string> sprites;
    std::set<const Model*> figures;
    for (const SkillData& skill : Table_Skill::Instance()->Get_AllSkillData()) sprites.push_back(skill.Icon);
    for (const EquipData& item : EveryItem()) sprites.push_back(item.Get_ItemIcon());
    for (int chapter = 1; chapter <= MyValue::MaxChapter; ++chapter) {
        sprites.push_back(Table_ChapterInfo::Instance()->Chapter(chapter).CardName);
    }
    for (const PlayerData& heroine : Table_Player::Instance()->Get_list_PlayerData()) {
        sprites.push_back("gift_" + EnumName(heroine.Skill));
        // The models are compared by address, so insert returns false if two heroines get the same
        // Model object.
        EXPECT_TRUE(figures.insert(Model::Load(Node::Scalar("heroines/" + heroine.Prefap)).get()).second);
    }
    // 77 skills, 21 kinds of item in 6 grades, 5 chapters and 10 heroines make 218. The sum has to
    // grow with the tables, and it also catches one that comes back short.
    EXPECT_EQ(sprites.size(), 77 + 21 * 6 + 5 + 10);

    std::map<std::vector<uint8_t>, std::string> pictures;
    for (const std::string& name : sprites) {
        // The drawn bytes are the key, so two names with equal pixels collide, as does a name
        // listed twice. In that case emplace returns the earlier entry, whose name goes into the
        // message.
        const auto [first, isNew] = pictures.emplace(SpriteLibrary::Shared().Find(name).Draw(0.5f).bytes, name);
        EXPECT_TRUE(isNew) << name << " looks like " << first->second;
    }
}

TEST_F(NamesTest, AMissingTextSoundOrTuneIsAnError) {
    Localize("Nonsense");
    Audio::Play({"Nonsense"});
    Build("Speaker: {tune: Nonsense}");
    // One error for each call above, none of which throws.
    EXPECT_EQ(TakeErrors().size(), 3);
    EXPECT_THAT([] { Build("at: [0, 0]\nSpeaker: {sound: Nonsense}"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(":2")));
}

}  // namespace
}  // namespace ql
