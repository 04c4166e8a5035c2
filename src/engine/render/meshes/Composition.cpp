/*
 * Turns a mesh description into one triangle mesh by walking a tree of nodes. A node reads its
 * style, builds its shape or its children, colours a shape's vertices, and then places the result.
 * The style is handed down by value, so what a child changes never reaches its siblings or its
 * parent. Values are fetched through one `Fields` per node, and the check for unread keys ends the
 * build, so a new key has to be read before that point.
 */
#include "engine/render/meshes/Composition.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/render/meshes/Shapes.h"
#include "engine/render/meshes/Sweep.h"

namespace {

constexpr int MOST_PIECES = 128;  // of one circle, edge or ring of copies
// Counts a group, a shape and a base alike. The outermost node has depth 1, so 16 levels pass and
// the 17th fails.
constexpr int DEEPEST_NESTING = 16;

enum class Kind { Group, Box, Sphere, Cylinder, Cone, Torus, Quad, Lathe, Extrusion, Star, Tube };

/// What a group hands down to its shapes.
struct Style {
    std::map<std::string, Color, std::less<>> palette;
    Color color;
    Vec2 finish{};
    int depth = 0;

    // A colour that is not a string, or starts with '#', is converted directly; any other string
    // has to be a palette name. `Fail` must not return here, because the iterator is dereferenced
    // right after it.
    Color ColorOf(const DataValue& data) const {
        if (!data.IsString() || data.AsString().starts_with('#'))
            return data.As<Color>();
        const auto named = palette.find(data.AsString());
        if (named == palette.end())
            data.Fail("the palette has no such colour");
        return named->second;
    }
};

struct Placement {
    Vec3 at{};
    Vec3 turn{};
    Vec3 scale{1};

    void Describe(Fields& fields) {
        FIELD(at);
        FIELD(turn);
        FIELD(scale);
    }

    // Reads from right to left: scale, then turn, then move, so `at` is not affected by the other
    // two. With `at` x = 1, scale 2 and no turn, a point at x = 1 lands on 3.
    Mat4 Matrix() const { return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(FromEuler(turn)), scale); }
};

/// One object of a mesh file: a shape, or a group of them.
class Node {
public:
    Node(const DataValue& data, Style inherited)
        : mData(data), mMembers(data.Members()), mFields(Fields::Reading(mMembers)), mStyle(std::move(inherited)) {}

    // The order matters. The style comes first because children and `Paint` use it. Painting
    // precedes placing, so a gradient follows the shape's own height however it is turned or
    // copied. A group is not painted, since its parts already carry their colours.
    MeshData Build() {
        if (++mStyle.depth > DEEPEST_NESTING)
            mData.Fail("this mesh is built on itself");
        ReadStyle();
        const Kind kind = Get("shape", Kind::Group);
        MeshData mesh = BuildShape(kind);
        if (kind != Kind::Group)
            Paint(mesh);
        mesh = Placed(Get("faceted", false) ? mesh.Faceted() : mesh);
        mFields.RejectUnread();
        return mesh;
    }

private:
    // The fallback doubles as the variable to be filled, so it comes back unchanged when the field
    // leaves it alone.
    template <class T>
    T Get(std::string_view key, T otherwise) {
        mFields.Field(key, otherwise);
        return otherwise;
    }

    // Each fallback passed in lies within its range, so a failure concerns a number from the data
    // itself.
    int Pieces(std::string_view key, int otherwise, int least) {
        const int pieces = Get(key, otherwise);
        if (pieces < least || pieces > MOST_PIECES)
            mData[key].Fail(fmt::format("expected {} to {}", least, MOST_PIECES));
        return pieces;
    }

    DataValue List(std::string_view key, std::size_t least) {
        mFields.Take(key);
        if (mData[key].Size() < least)
            mData[key].Fail(fmt::format("expected at least {} points", least));
        return mData[key];
    }

    int Sides() { return Pieces("sides", 12, 3); }
    int Steps() { return Pieces("steps", 2, 1); }

    void ReadStyle() {
        // The outer palette wins, so that a mesh can be taken in other colours.
        if (const DataValue* palette = mFields.Take("palette")) {
            // `emplace` keeps an entry that is already there. A colour may itself be a name, as
            // long as the palette holds that name by then.
            for (const auto& [name, color] : palette->Members())
                mStyle.palette.emplace(name, mStyle.ColorOf(color));
        }
        // Read after the palette, so that it can use a name the same node has just added.
        if (const DataValue* color = mFields.Take("color"))
            mStyle.color = mStyle.ColorOf(*color);
        mStyle.finish = {Get("gloss", mStyle.finish.x), Get("glow", mStyle.finish.y)};
    }

    // Reads only the keys of the chosen kind, so a key meant for another shape stays unread.
    MeshData BuildShape(Kind kind) {
        switch (kind) {
            case Kind::Group: return BuildGroup();
            case Kind::Box: return Shapes::Box(Get("size", Vec3(1)), Get("round", 0.0f), Steps());
            case Kind::Sphere: return Shapes::Sphere(Get("radius", 0.5f), Sides());
            case Kind::Cylinder:
            case Kind::Cone: {
                const float radius = Get("radius", 0.5f);
                // A cone is a cylinder whose top defaults to 0; giving it a `topRadius` cuts off
                // the tip.
                const float top = Get("topRadius", kind == Kind::Cone ? 0 : radius);
                return Shapes::Cylinder(radius, top, Get("height", 1.0f), Sides());
            }
            case Kind::Torus:
                return Shapes::Torus(Get("radius", 0.5f), Get("thickness", 0.1f), Sides(), Pieces("tubeSides", 6, 3));
            case Kind::Quad: return Shapes::Quad(Get("size", Vec2(1)));
            case Kind::Lathe: return Sweep(RoundTrack(Sides(), Get("core", Vec2{})), ReadProfile());
            case Kind::Extrusion: return Extrude(List("outline", 3).As<std::vector<Vec2>>());
            case Kind::Star:
                return Extrude(
                    Shapes::StarOutline(Pieces("points", 5, 2), Get("radius", 0.5f), Get("innerRadius", 0.25f)));
            case Kind::Tube:
                return Shapes::Tube(List("path", 2).As<std::vector<Vec3>>(), Get("radius", 0.05f), Sides());
        }
        return {};
    }

    MeshData BuildGroup() {
        MeshData group;
        // The base is built whole, with its own placement, under this node's style. Palette
        // entries from here therefore win over those of the base, and this node's placement is
        // applied on top. The depth travels in the style too, which ends a chain of bases that
        // leads back to itself.
        if (mFields.Take("base"))
            group = Node(Resources::Lineage(mData)[1], mStyle).Build();
        if (const DataValue* shapes = mFields.Take("shapes")) {
            for (const DataValue& shape : shapes->Items())
                group.Append(Node(shape, mStyle).Build(), Mat4(1));
        }
        return group;
    }

    Profile ReadProfile() {
        Profile points;
        // Stays in force until a point names another. With [0, 0], [1, 0, red], [1, 1], the first
        // point has the default colour and the other two are red.
        Color color;
        for (const DataValue& point : List("profile", 2).Items()) {
            if (point.Size() < 2 || point.Size() > 3)
                point.Fail("expected [radius, height] or [radius, height, colour]");
            if (point.Size() == 3)
                color = mStyle.ColorOf(point[2]);
            points.push_back({.position = {point[0].As<float>(), point[1].As<float>()}, .color = color});
        }
        return Smoothed(points);
    }

    MeshData Extrude(std::vector<Vec2> outline) {
        // `roundSteps` is read only when `round` is above 0.
        if (const float rounding = Get("round", 0.0f); rounding > 0)
            outline = Shapes::Rounded(outline, rounding, Pieces("roundSteps", 3, 1));
        return Shapes::Extrusion(std::move(outline), Get("height", 0.1f), Get("bevel", 0.0f), Pieces("steps", 1, 1),
                                 Get("bothEdges", false));
    }

    void Paint(MeshData& mesh) {
        const DataValue* topColor = mFields.Take("topColor");
        const Color top = topColor ? mStyle.ColorOf(*topColor) : mStyle.color;
        const Bounds extent = mesh.Extent();
        for (Vertex& vertex : mesh.vertices) {
            const float height = InverseLerp(extent.min.y, extent.max.y, vertex.position.y);
            // Multiplies, so colours given along a profile are tinted and not replaced. Without
            // `topColor` both ends of the gradient are the same.
            vertex.color = vertex.color * Lerp(mStyle.color, top, height);
            vertex.finish = mStyle.finish;
        }
    }

    MeshData Placed(const MeshData& mesh) {
        Placement own;
        own.Describe(mFields);
        // The fallback is one placement that changes nothing, so a shape appears once. An empty
        // list would leave no mesh at all.
        const std::vector<Placement> copies = Get("copies", std::vector<Placement>(1));
        const int around = Pieces("around", 1, 1);
        MeshData placed;
        for (int step = 0; step < around; ++step) {
            const Mat4 turn = glm::mat4_cast(AngleAxis(360.0f * step / around, WORLD_UP));
            // The node's own placement applies first, then the copy's, then the turn about the
            // vertical axis. Two copies with `around` 3 make six meshes, at 0, 120 and 240
            // degrees.
            for (const Placement& copy : copies)
                placed.Append(mesh, turn * copy.Matrix() * own.Matrix());
        }
        return placed;
    }

    DataValue mData;
    // Has to stay declared before `mFields`, which is constructed from it.
    std::vector<DataMember> mMembers;
    Fields mFields;
    Style mStyle;
};

}  // namespace

MeshData Compose(const DataValue& data) {
    return Node(data, {}).Build();
}
