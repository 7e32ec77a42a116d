/*
 * Checks how YAML model descriptions become meshes and bones. MeshOf loads a description and hands
 * out its Normal mesh, which the tests judge by signed volume, vertex colour or bone index.
 * Further tests check which value wins when models build on parts, where errors are reported, and
 * that the game's own models give usable meshes.
 */
#include "platform/render/model/Model.h"

#include "platform/core/Assets.h"
#include "platform/render/ModelView.h"
#include "support/EngineTest.h"

namespace ql {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public EngineTest {
protected:
    static const Mesh& MeshOf(const std::string& yaml) {
        return *Model::Load(Node::Parse(yaml))->MeshAt(Model::Detail::Normal);
    }

    /// Negative when the faces point inward.
    static float Volume(const Mesh& mesh) {
        // Adds up the signed volumes of the tetrahedra between the origin and each triangle. For a
        // closed mesh the parts outside the solid cancel out, so its place does not matter; with a
        // hole the sum depends on where it stands.
        float sum = 0;
        for (std::size_t i = 0; i < mesh.body.size(); i += 3) {
            const auto corner = [&](int n) { return mesh.vertices[mesh.body[i + n]].position; };
            sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        return sum;
    }
};

TEST_F(ModelTest, SolidsAreClosedAndFaceOutward) {
    // The volumes follow from the shapes: the ball is 4/3 pi = 4.19, the cone pi * 3 / 3 = 3.14,
    // the tube pi * 2 = 6.28, and the L-shaped slab has area 3 and depth 2.
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 1, mirror: true", 2},
        {"box: 1, repeat: {count: 3, step: [2, 0, 0]}", 3},
        {"ball: 1, sides: 48", 4.19f},
        {"cone: [1, 3], sides: 48", 3.14f},
        {"ring: [2, 0.5], sides: 48", 6.28f},
        {"tube: [[0, 0, 0, 1], [0, 0, 2, 1]], sides: 48", 6.28f},
        {"slab: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2", 6},
    };
    for (const auto& [piece, volume] : cases) {
        // The offset from the origin makes open or wrongly turned faces show up in the volume. The
        // tolerance of 0.06 covers the loss from drawing round shapes with 48 sides.
        EXPECT_NEAR(Volume(MeshOf(fmt::format("pieces: [{{{}, at: [3, 4, 5]}}]", piece))), volume, 0.06) << piece;
    }
}

TEST_F(ModelTest, OuterValuesWinOverThoseOfAPart) {
    Assets::Provide("models/Part.yaml", "{values: {paint: ff0000}, pieces: [{box: 1, color: $paint}]}");
    // Each paint has a different green value, so the first vertex tells which source won. The
    // order, weakest first, is the part's own value, the values of the model around it, then with.
    const auto green = [](const char* yaml) { return MeshOf(yaml).vertices.at(0).color.g; };
    EXPECT_EQ(green("pieces: [{use: Part}]"), 0);
    EXPECT_EQ(green("{like: Part, values: {paint: 001000}}"), 0x10);
    EXPECT_EQ(green("{values: {paint: 002000}, pieces: [{use: Part}]}"), 0x20);
    EXPECT_EQ(green("{values: {paint: 002000}, pieces: [{use: Part, with: {paint: 003000}}]}"), 0x30);
}

TEST_F(ModelTest, BonesBecomeObjectsThatPoseAClone) {
    // HandR is listed before its parent ArmR, so the order of bones must not matter. The left
    // bones come from mirroring: HandL is at 2 * (-1 - 1, 3, 0) = (-4, 6, 0), and Ring adds 2 in
    // z.
    const Ref<Object> original = Build(R"(
        model:
          scale: 2
          bones: {HandR: {parent: ArmR, at: [1, 0, 0]}, ArmR: {at: [1, 3, 0]}}
          pieces: [{bone: HandR, box: 1, mirror: true}]
        children: {~HandL/Ring: {at: [0, 0, 1]}})");
    EXPECT_EQ(original->Find("Rig/ArmL/HandL/Ring")->Position(), Vec3(-4, 6, 2));

    const Ref<Object> clone = Templates::Clone(*original);
    // Moving the clone's arm down to y 0 must take its hand along to 2 * (-1 - 1, 0, 0) = (-4, 0,
    // 0).
    clone->Find("~ArmL")->SetLocalPosition({-1, 0, 0});
    const Ref<ModelView> view = clone->Get<ModelView>();
    std::vector<Mat4> bones;
    view->Pose(bones);
    const auto& vertices = view->Shown()->MeshAt(Model::Detail::Normal)->vertices;
    // The vertex's finish.w is the index of its bone, and column 3 of that bone's matrix is its
    // position. The first vertex belongs to the right hand, the last to the mirrored left one.
    EXPECT_EQ(Vec3(bones.at(vertices.front().finish.w)[3]), Vec3(4, 6, 0));
    EXPECT_EQ(Vec3(bones.at(vertices.back().finish.w)[3]), Vec3(-4, 0, 0));
}

TEST_F(ModelTest, AFaultNamesItsFileAndLine) {
    // The last entry refers to itself, as its index makes its name Broken5. Adding a fault before
    // it means changing that number too.
    const char* const faults[] = {
        "pieces: [{box: 1, colour: ffffff}]", "pieces: [{box: 1, bone: Tail}]",          "pieces: [{lathe: [[1, 0]]}]",
        "pieces: [{use: Nowhere}]",           "bones: {A: {parent: B}, B: {parent: A}}", "like: Broken5"};
    for (int i = 0; const char* fault : faults) {
        const std::string name = fmt::format("Broken{}", i++);
        Assets::Provide("models/" + name + ".yaml", std::string("\n") + fault);
        EXPECT_THAT([&] { Model::Load(Node::Scalar(name)); }, ThrowsMessage<AssetError>(HasSubstr(name + ".yaml:2")));
    }
}

TEST_F(ModelTest, EveryModelOfTheGameHasASoundMesh) {
    for (const std::string& path : Assets::List("models")) {
        // Files in parts/ and rigs/ are exempt; every other model must give a mesh by itself.
        if (path.find("parts/") != path.npos || path.find("rigs/") != path.npos) continue;
        const Mesh& mesh = *Model::Load(Node::Scalar(path))->MeshAt(Model::Detail::Normal);
        EXPECT_GT(mesh.TriangleCount(), 0u) << path;
        // One NaN or infinite component in either vector makes the dot product not finite, so a
        // single test covers all six numbers.
        const auto isFinite = [](const MeshVertex& v) { return std::isfinite(glm::dot(v.position, v.normal)); };
        EXPECT_TRUE(std::ranges::all_of(mesh.vertices, isFinite)) << path;
    }
}

}  // namespace
}  // namespace ql
