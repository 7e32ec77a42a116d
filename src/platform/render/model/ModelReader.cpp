/*
 * Turns a written description into bones and a flat list of pieces. Inheritance is worked in first
 * and values are filled in next; bones are read before pieces, which refer to them by index. The
 * walk over the pieces hands a context down by value, so what a group sets reaches its children
 * but not its siblings. Mirrored and repeated groups are walked again with another placement,
 * rather than copied afterwards.
 */
#include "platform/render/model/ModelReader.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/core/Assets.h"
#include "platform/render/model/ShapeReader.h"

namespace ql {
namespace {

using Bones = std::vector<Model::Bone>;

constexpr int kDeepestUse = 16;

Node FileAt(const Node& path, int depth) {
    // The model itself has depth 0, so a chain of `like` fails at the seventeenth file beyond it
    // instead of recursing without end.
    if (depth > kDeepestUse) path.Fail("models use one another in a circle");
    return Assets::Load("models/" + path.Text() + ".yaml", path);
}

Node Overlaid(const Node& base, const Node& changes) {
    return changes ? base.MergedWith(changes) : base;
}

/// A file's own values give way to those from outside, and may be written in terms of any of them.
Node ValuesFor(const Node& description, const Node& outer) {
    const Node values = Overlaid(description["values"], outer);
    return values.Substituted(values);
}

/// The description with all that it is `like` worked in.
Node Flattened(const Node& written, int depth) {
    const Node description = written.IsScalar() ? FileAt(written, depth) : written;
    description.AllowKeys({"like", "scale", "values", "bones", "pieces"});
    if (!description["like"]) return description;
    const Node base = Flattened(description["like"], depth + 1);
    std::vector<Node> pieces = base["pieces"].Items();
    std::ranges::copy(description["pieces"].Items(), std::back_inserter(pieces));
    // Own pieces are added to the inherited ones, three and two making five, while other keys are
    // merged. The joined list goes in last, to replace what the first merge left under `pieces`.
    return base.MergedWith(description).MergedWith(Node::Map({{"pieces", Node::List(pieces)}}, description));
}

int IndexOf(const Bones& bones, const std::string& name) {
    const auto bone = std::ranges::find(bones, name, &Model::Bone::name);
    return bone == bones.end() ? -1 : bone - bones.begin();
}

std::string OtherSide(std::string name) {
    // Other names stay as they are, so a mirrored piece on a middle bone keeps that bone.
    if (name.ends_with('R') || name.ends_with('L')) name.back() = name.back() == 'R' ? 'L' : 'R';
    return name;
}

/// Adds the bone after its ancestors, and gives its index. One that is not written mirrors its right twin.
int AddBone(Bones& bones, const Node& all, const std::string& name, const Node& wantedBy, int depth = 0) {
    if (const int known = IndexOf(bones, name); known >= 0) return known;
    const bool isTwin = !all[name] && name.ends_with('L');
    const Node& written = all[isTwin ? OtherSide(name) : name];
    if (!written) wantedBy.Fail(fmt::format("there is no bone \"{}\"", name));
    // A bone enters the list after its ancestors, so a circle would never meet a known one; the
    // depth ends it.
    if (depth > Model::kMostBones) written.Fail("bones hang from one another in a circle");
    written.AllowKeys({"parent", "at", "turn", "scale"});

    // Mirroring in x negates the x offset and the turns about y and z, but not the turn about x: a
    // bone at (0.3, 1, 0) has its twin at (-0.3, 1, 0).
    Model::Bone bone{.name = name,
                     .at = written["at"].Or(Vec3()) * Vec3(isTwin ? -1 : 1, 1, 1),
                     .turn = written["turn"].Or(Vec3()) * (isTwin ? Vec3(1, -1, -1) : Vec3(1)),
                     .scale = written["scale"].Or(Vec3(1))};
    if (const Node& parent = written["parent"]) {
        // The recursion adds the parent first, which keeps its index below its child's, as the
        // rest pose needs.
        bone.parent = AddBone(bones, all, isTwin ? OtherSide(parent.Text()) : parent.Text(), parent, depth + 1);
    }
    bones.push_back(std::move(bone));
    return bones.size() - 1;
}

Bones ReadBones(const Node& all) {
    Bones bones;
    for (const auto& [name, written] : all.Entries()) {
        AddBone(bones, all, name, written);
        // The twin is added even when nothing names it; if it is written out, its own entry is
        // used.
        if (name.ends_with('R')) AddBone(bones, all, OtherSide(name), written);
    }
    if (bones.size() > Model::kMostBones) all.Fail(fmt::format("a model has at most {} bones", Model::kMostBones));
    return bones;
}

Mat4 PoseOf(const Node& node, std::string_view moveKey) {
    const Node& turn = node["turn"];
    const Vec3 degrees = turn.IsScalar() ? Vec3(0, turn.As<float>(), 0) : turn.Or(Vec3());
    return Compose(node[moveKey].Or(Vec3()), FromEuler(degrees), node["scale"].Or(Vec3(1)));
}

Vec3 ReadRgb(const Node& node) {
    const auto color = node.As<Color>();
    return {color.r, color.g, color.b};
}

bool IsDecal(const Shape& shape) {
    const auto* slab = std::get_if<SlabShape>(&shape);
    return std::holds_alternative<DiscShape>(shape) || (slab && slab->depth <= 0);
}

/// What a group passes down to its pieces.
struct Context {
    Piece piece;
    Node values;
    // This and `inside` stay as written until a shape is added, because a mirror further down can
    // still change the side, and a later `color` the lining.
    Node bone;
    Node inside;
    float flatten = 1;
    bool mirrored = false;
    int depth = 0;

    void TakeLooks(const Node& node) {
        Paint& paint = piece.paint;
        // A plain `color` also resets the top colour, ending a fade from an outer group, so `fade`
        // has to be read after it.
        if (node["color"]) paint.color = paint.topColor = ReadRgb(node["color"]);
        if (node["fade"]) paint.topColor = ReadRgb(node["fade"]);
        paint.glow = node["glow"].Or(paint.glow);
        paint.shine = node["shine"].Or(paint.shine);
        paint.shimmer = node["shimmer"].Or(paint.shimmer);
        piece.sides = node["sides"].Or(piece.sides);
        piece.outlined = node["outline"].Or(piece.outlined);
        piece.faceted = node["faceted"].Or(piece.faceted);
        piece.closeUpOnly = node["closeUp"].Or(piece.closeUpOnly);
        flatten = node["flatten"].Or(flatten);
        if (node["bone"]) bone = node["bone"];
        if (node["inside"]) inside = node["inside"];
    }
};

/// Walks a tree of groups, and collects its pieces.
class PieceReader {
public:
    explicit PieceReader(const Bones& bones) : bones_(bones) {}

    // Takes only values and pieces from the description: a borrowed file's bones and scale have no
    // effect, and its bone names are looked up in the borrowing model.
    void ReadFile(const Node& description, Context context) {
        context.values = ValuesFor(description, context.values);
        ReadAll(description["pieces"].Substituted(context.values), context);
    }

    std::vector<Piece> pieces;

private:
    void ReadAll(const Node& list, const Context& context) {
        for (const Node& node : list.Items()) {
            node.AllowKeys({"box",   "ball",  "cone",    "lathe",   "ring",    "tube",    "slab",   "disc",   "round",
                            "taper", "band",  "arc",     "smooth",  "flatten", "depth",   "bevel",  "at",     "turn",
                            "scale", "color", "fade",    "glow",    "shine",   "shimmer", "inside", "mirror", "repeat",
                            "wrap",  "sides", "faceted", "outline", "closeUp", "bone",    "pieces", "use",    "with"});
            Context own = context;
            own.TakeLooks(node);
            ReadCopies(node, own);
            if (!node["mirror"].Or(false)) continue;
            // Flipping the flag, rather than setting it, lets a mirror within a mirror return to
            // the first side. The reflection is across the group's x = 0 plane, as it comes before
            // the node's own pose.
            own.mirrored = !own.mirrored;
            own.piece.placement *= Compose({}, {}, {-1, 1, 1});
            ReadCopies(node, own);
        }
    }

    void ReadCopies(const Node& node, Context context) {
        const Node& repeat = node["repeat"];
        repeat.AllowKeys({"count", "step", "turn", "scale"});
        for (int left = repeat["count"].Or(1); left > 0; --left) {
            ReadOne(node, context);
            // The step also comes before the node's pose, and builds up: with `at` (1, 0, 0), a
            // turn of 90 and a count of 4, copies stand at quarter turns round the group's origin.
            // A count of 0 gives none.
            context.piece.placement *= PoseOf(repeat, "step");
        }
    }

    void ReadOne(const Node& node, Context context) {
        Piece& piece = context.piece;
        piece.placement *= PoseOf(node, "at");
        if (const Node& wrap = node["wrap"]) {
            piece.wrap = wrap.As<Vec3>();
            // The placement so far will move the bent result; what is nested from here on is laid
            // out afresh from the origin, before bending.
            piece.afterWrap = std::exchange(piece.placement, Mat4(1));
        }
        if (const auto shape = ReadShape(node, context.flatten)) Add(*shape, context);
        ReadAll(node["pieces"], context);
        if (const Node& use = node["use"]) {
            // Values in `with` win over the inherited ones, and both win over the used file's own.
            context.values = Overlaid(context.values, node["with"]);
            ReadFile(Flattened(use, ++context.depth), context);
        }
    }

    void Add(const Shape& shape, const Context& context) {
        Piece& piece = pieces.emplace_back(context.piece);
        piece.shape = shape;
        // A decal loses its outline whatever the description says, which puts it in the mesh's
        // `trim`.
        piece.outlined &= !IsDecal(shape);
        // `false` ends a lining that an outer group asked for, and `true` lines the piece in its
        // own colour.
        if (const Node& inside = context.inside; inside && !(inside.IsScalar() && inside.Text() == "false")) {
            piece.insideColor = inside.IsScalar() && inside.Text() == "true" ? piece.paint.color : ReadRgb(inside);
        }
        if (!context.bone) return;
        const std::string& name = context.bone.Text();
        piece.bone = IndexOf(bones_, context.mirrored ? OtherSide(name) : name);
        if (piece.bone < 0) context.bone.Fail(fmt::format("there is no bone \"{}\", or it lacks its twin", name));
    }

    const Bones& bones_;
};

}  // namespace

Model ReadModel(const Node& pathOrDescription) {
    const Node description = Flattened(pathOrDescription, 0);
    const Node values = ValuesFor(description, {});
    Bones bones = ReadBones(description["bones"].Substituted(values));
    PieceReader reader(bones);
    reader.ReadFile(description, {});
    return {description["scale"].Substituted(values).Or(1.f), std::move(bones), std::move(reader.pieces)};
}

}  // namespace ql
