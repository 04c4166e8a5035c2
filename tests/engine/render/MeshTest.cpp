/*
 * Builds meshes from JSON descriptions and checks the finished triangles rather than how they were
 * made. Shapes are measured by the volume they enclose, a mesh built on another by its colours and
 * extent, and faulty descriptions by the text of the error thrown. The engine fixture supplies the
 * resource files that a "base" refers to, so these are written before the description that names
 * them is composed.
 */
#include <gmock/gmock.h>

#include "engine/assets/DataValue.h"
#include "engine/render/meshes/Composition.h"
#include "support/BareEngine.h"

namespace {

using Meshes = BareEngine;

// Errors from parsing or composing pass through to the caller, which the test of mistakes relies
// on.
MeshData Composed(std::string_view json) {
    return Compose(DataValue::Parse("Model.json", json));
}

// A hole, a lid that spills over or a face turned inside out all change the volume.
TEST_F(Meshes, ShapesAreClosedAndFaceOutwards) {
    // Volumes are worked out by hand. The rounded box of side 2 is a core cube of 1, six slabs of
    // 0.5 making 3, twelve quarter cylinders making 0.75 PI and eight corners that form one ball
    // of radius 0.5, PI / 6.
    const struct {
        const char* json;
        float volume;
    } cases[] = {
        {R"({"shape": "Box", "size": [1, 2, 3], "at": [5, 5, 5]})", 6},
        {R"({"shape": "Box", "scale": [-1, 1, 1], "around": 3})", 3},
        {R"({"shape": "Box", "size": 2, "round": 0.5, "steps": 16})", 1 + 3 + 0.75f * PI + PI / 6},
        {R"({"shape": "Sphere", "radius": 1, "sides": 64})", 4 * PI / 3},
        {R"({"shape": "Cone", "radius": 1, "height": 3, "sides": 64, "faceted": true})", PI},
        {R"({"shape": "Torus", "radius": 1, "thickness": 1, "sides": 64, "tubeSides": 64})", PI * PI / 2},
        {R"({"shape": "Lathe", "profile": [[0, 1], [1, 1], [1, 2], [0, 2]], "core": [1, 1], "sides": 64})", 5 + PI},
        {R"({"shape": "Extrusion", "outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "height": 1})", 3},
        {R"({"shape": "Star", "points": 4, "radius": 2, "innerRadius": 0.7071, "height": 1})", 4},
        {R"({"shape": "Tube", "path": [[0, 0, 0], [0, -60, 80]], "radius": 0.1, "sides": 64})", PI},
    };
    for (const auto& [json, expected] : cases) {
        const MeshData mesh = Composed(json);
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]];
            const Vec3 facing =
                glm::cross(b.position - a.position, mesh.vertices[mesh.indices[i + 2]].position - a.position);
            // Adds the signed volume of the tetrahedron between the origin and the triangle. Over
            // a closed surface the parts outside cancel, so the box at 5, 5, 5 still measures 6.
            volume += glm::dot(a.position, facing) / 6;
            // The winding must agree with the stored normal. A triangle without area gives 0 and
            // fails too.
            ASSERT_GT(glm::dot(facing, a.normal), 0) << json;
        }
        // One percent leaves room for flat sides: a disc of 64 sides has about 0.16 percent less
        // area than the circle.
        EXPECT_NEAR(volume, expected, expected / 100) << json;
    }
}

TEST_F(Meshes, ABaseIsTakenInOtherColoursAndPlaces) {
    WriteResource("Tile", R"({"palette": {"top": "#ff0000"}, "shape": "Quad", "color": "top", "at": [0, 0, 2]})");
    // The turn about y carries the tile from z = 2 to x = 2, so it spans 1.5 to 2.5 there, and the
    // second copy raises the top to 3. The outer palette wins over the base's own "top".
    const MeshData mesh = Composed(R"({"base": "Tile", "palette": {"top": "#0000ff"}, "turn": [0, 90, 0],
                                       "copies": [{}, {"at": [0, 3, 0]}]})");
    EXPECT_EQ(mesh.vertices.back().color, (Color{0, 0, 1}));
    EXPECT_TRUE(IsNear(mesh.Extent().min, {1.5f, 0, -0.5f}));
    EXPECT_TRUE(IsNear(mesh.Extent().max, {2.5f, 3, 0.5f}));
}

TEST_F(Meshes, AMistakeNamesItsPlace) {
    // Ring refers to itself, so composing it has to end in an error instead of recursing without
    // end.
    WriteResource("Ring", R"({"shapes": [{"base": "Ring"}]})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shape": "Sphere", "height": 1})", "height"}, {R"({"shape": "Sphere", "sides": 0})", "sides"},
        {R"({"shape": "Box", "color": "teal"})", "color"}, {R"({"shape": "Lathe", "profile": [[1, 0]]})", "profile"},
        {R"({"shape": "Extrusion"})", "outline"},          {R"({"base": "Ring"})", "built on itself"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Composed(mistake.first); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(mistake.second)));
}

}  // namespace
