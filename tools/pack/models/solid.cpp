/*
 * Turns bricks that may overlap into a mesh of their outer surface. `meshBricks` has a `Lattice`
 * cut space along the sides of the bricks and paint its cells brick by brick, then asks it for the
 * faces of each side that is not skipped. In every slice of cells `visibleFaces` finds what shows,
 * `joinFaces` covers it with rectangles and `addQuad` writes them out. Until then all work is done
 * on whole steps and cell indices.
 */
#include "pack/models/solid.h"

#include <algorithm>
#include <cmath>

namespace pack::models {
namespace {

/// Coordinates are compared in steps this fine, so that rounding errors leave no slivers.
constexpr float STEPS_PER_UNIT = 1000.0f;

// Sides that differ by less than a step can fall together: 1.0004 and 1 both give 1000.
int toSteps(float coordinate) {
    return static_cast<int>(std::lround(coordinate * STEPS_PER_UNIT));
}

/// Space cut along every side of every brick, so that each cell is wholly empty or of one colour.
class Lattice {
public:
    /// With `buriesFaces` a face may run on inside the solid, where that joins it with another.
    Lattice(const std::vector<Brick>& bricks, bool buriesFaces) : m_buriesFaces(buriesFaces) {
        // All cuts have to be known before the strides and cells are sized, and the cells before
        // they are filled. Bricks from 0 to 4 and from 2 to 6 cut an axis at 0, 2, 4 and 6, which
        // makes three cells.
        for (int axis = 0; axis < 3; ++axis) cutAxis(axis, bricks);
        m_stride = {1, cellCount(0), cellCount(0) * cellCount(1)};
        m_cells.assign(static_cast<size_t>(m_stride[2]) * cellCount(2), EMPTY);
        for (const Brick& brick : bricks) fill(brick);
    }

    /// Adds the faces that look along an axis, in its positive direction or against it.
    void addFaces(engine::MeshData& mesh, int axis, bool positive, float unit) const {
        // The axes are taken in cyclic order, as in `visibleFaces` and `addQuad`; columns, rows
        // and the winding of the quads depend on it.
        const int across = (axis + 1) % 3;
        const int along = (axis + 2) % 3;
        for (int slice = 0; slice < cellCount(axis); ++slice) {
            std::vector<Paint> faces = visibleFaces(axis, slice, positive);
            for (const Patch& patch : joinFaces(faces, cellCount(across), cellCount(along))) {
                engine::Vec3 low;
                engine::Vec3 high;
                low[axis] = high[axis] = cutAt(axis, positive ? slice + 1 : slice);
                low[across] = cutAt(across, patch.column);
                high[across] = cutAt(across, patch.column + patch.width);
                low[along] = cutAt(along, patch.row);
                high[along] = cutAt(along, patch.row + patch.height);
                addQuad(mesh, low * unit, high * unit, axis, positive, m_colors[patch.paint - 1]);
            }
        }
    }

private:
    /// An index into `m_colors`, plus 1.
    using Paint = uint16_t;
    // Being zero, it leaves 1 to 0xFFFE for colours, as 0xFFFF is taken below: at most 65534
    // colours in one solid.
    static constexpr Paint EMPTY = 0;
    /// A face inside the solid, which may be left out or take any paint.
    static constexpr Paint BURIED = 0xFFFF;

    struct Patch {
        int column, row, width, height;
        Paint paint;
    };

    int cellCount(int axis) const { return static_cast<int>(m_cuts[axis].size()) - 1; }
    float cutAt(int axis, int index) const { return static_cast<float>(m_cuts[axis][index]) / STEPS_PER_UNIT; }

    void cutAxis(int axis, const std::vector<Brick>& bricks) {
        std::vector<int>& cuts = m_cuts[axis];
        for (const Brick& brick : bricks) cuts.insert(cuts.end(), {toSteps(brick.min[axis]), toSteps(brick.max[axis])});
        std::ranges::sort(cuts);
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    }

    int cutIndex(int axis, float coordinate) const {
        // The search hits exactly, because `cutAxis` has entered every side of every brick with
        // the same rounding.
        return static_cast<int>(std::ranges::lower_bound(m_cuts[axis], toSteps(coordinate)) - m_cuts[axis].begin());
    }

    Paint paintOf(engine::Color32 color) {
        auto found = std::ranges::find(m_colors, color);
        if (found == m_colors.end()) found = m_colors.insert(found, color);
        return static_cast<Paint>(found - m_colors.begin() + 1);
    }

    void fill(const Brick& brick) {
        // A brick without a colour writes `EMPTY` and so removes what earlier bricks have filled;
        // later ones may fill the hole again.
        const Paint paint = brick.color ? paintOf(*brick.color) : EMPTY;
        const int low[] = {cutIndex(0, brick.min.x), cutIndex(1, brick.min.y), cutIndex(2, brick.min.z)};
        const int high[] = {cutIndex(0, brick.max.x), cutIndex(1, brick.max.y), cutIndex(2, brick.max.z)};
        // The upper index is exclusive, so a brick that is flat after rounding fills nothing.
        for (int z = low[2]; z < high[2]; ++z) {
            for (int y = low[1]; y < high[1]; ++y) {
                Paint* row = m_cells.data() + z * m_stride[2] + y * m_stride[1];
                for (int x = low[0]; x < high[0]; ++x) {
                    if (!brick.onlyPaints || row[x] != EMPTY) row[x] = paint;
                }
            }
        }
    }

    /// The paint of each cell of a slice that has nothing in front of it.
    std::vector<Paint> visibleFaces(int axis, int slice, bool positive) const {
        const int width = cellCount((axis + 1) % 3);
        const int height = cellCount((axis + 2) % 3);
        const int columnStride = m_stride[(axis + 1) % 3];
        const int rowStride = m_stride[(axis + 2) % 3];
        const int toFront = positive ? m_stride[axis] : -m_stride[axis];
        // The outermost slice has no neighbour in front, and `cell[toFront]` would read another
        // row or leave the array. This is therefore tested first.
        const bool isOutermost = slice == (positive ? cellCount(axis) - 1 : 0);

        std::vector<Paint> faces(static_cast<size_t>(width) * height);
        Paint* face = faces.data();
        for (int row = 0; row < height; ++row) {
            const Paint* first = m_cells.data() + slice * m_stride[axis] + row * rowStride;
            for (int column = 0; column < width; ++column) {
                const Paint* cell = first + column * columnStride;
                const Paint hidden = m_buriesFaces && *cell != EMPTY ? BURIED : EMPTY;
                *face++ = isOutermost || cell[toFront] == EMPTY ? *cell : hidden;
            }
        }
        return faces;
    }

    /// Of the rectangles whose first row holds that face, the one that covers most faces of its paint.
    static Patch largestPatch(const std::vector<Paint>& faces, int width, int height, int column, int row) {
        const Paint paint = faces[row * width + column];
        const auto fits = [paint](Paint face) { return face == paint || face == BURIED; };
        Patch best{};
        int most = 0;
        // The search also goes left, since `joinFaces` passes over buried faces that a rectangle
        // can still run across.
        for (int left = column; left >= 0 && fits(faces[row * width + left]); --left) {
            for (int right = column; right < width && fits(faces[row * width + right]); ++right) {
                int covered = 0;
                for (int line = row; line < height; ++line) {
                    const Paint* first = faces.data() + line * width + left;
                    const Paint* end = first + (right - left + 1);
                    if (!std::all_of(first, end, fits)) break;
                    covered += static_cast<int>(std::count(first, end, paint));
                    // Only faces of the paint itself count, so a rectangle grows over buried ones
                    // just where it gains by that. In a row of red, buried, red, width 2 covers no
                    // more than width 1, but width 3 covers two faces and wins. The first face
                    // alone counts 1, so there is always a result.
                    if (covered <= most) continue;
                    most = covered;
                    best = {left, row, right - left + 1, line - row + 1, paint};
                }
            }
        }
        return best;
    }

    /// Covers the faces with rectangles, and takes them out of `faces`.
    static std::vector<Patch> joinFaces(std::vector<Paint>& faces, int width, int height) {
        std::vector<Patch> patches;
        for (int i = 0; i < width * height; ++i) {
            if (faces[i] == EMPTY || faces[i] == BURIED) continue;
            const Patch& patch = patches.emplace_back(largestPatch(faces, width, height, i % width, i / width));
            for (int line = patch.row; line < patch.row + patch.height; ++line) {
                Paint* first = faces.data() + line * width + patch.column;
                // Buried faces stay in place, so that other rectangles may run across them too.
                // Every patch clears at least the face it started from.
                std::replace(first, first + patch.width, patch.paint, EMPTY);
            }
        }
        return patches;
    }

    static void addQuad(engine::MeshData& mesh, engine::Vec3 low, engine::Vec3 high, int axis, bool positive,
                        engine::Color32 color) {
        engine::Vec3 second = low;
        engine::Vec3 fourth = low;
        second[(axis + 1) % 3] = high[(axis + 1) % 3];
        fourth[(axis + 2) % 3] = high[(axis + 2) % 3];
        // Swapping the two corners reverses the winding, so that both triangles face the way the
        // normal points.
        if (!positive) std::swap(second, fourth);
        engine::Vec3 normal(0.0f);
        normal[axis] = positive ? 1.0f : -1.0f;

        const auto first = static_cast<uint32_t>(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(), {low, second, high, fourth});
        mesh.normals.insert(mesh.normals.end(), 4, normal);
        mesh.colors.insert(mesh.colors.end(), 4, color);
        // Quads share no vertices, as normals and colours may differ. With 8 vertices before it, a
        // quad gets 8, 9, 10 and 8, 10, 11.
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    bool m_buriesFaces;
    std::array<std::vector<int>, 3> m_cuts;
    std::array<int, 3> m_stride{};
    std::vector<Paint> m_cells;
    std::vector<engine::Color32> m_colors;
};

}  // namespace

Brick Brick::mirrored(int axis) const {
    Brick image = *this;
    // The ends change places to keep `min` below `max`: 2 to 5 becomes -5 to -2.
    image.min[axis] = -max[axis];
    image.max[axis] = -min[axis];
    return image;
}

engine::MeshData meshBricks(const std::vector<Brick>& bricks, float unit, const SkippedSides& skipped) {
    engine::MeshData mesh;
    // Without bricks there are no cuts, and `cellCount` would be -1.
    if (bricks.empty()) return mesh;
    // What leaves sides out is scenery, which gets no outline and never fades, so nothing shows what lies inside it.
    const Lattice lattice(bricks, skipped != SkippedSides{});
    for (int side = 0; side < 6; ++side) {
        // Side 3, for example, is axis 1 in the positive direction: up.
        if (!skipped[side]) lattice.addFaces(mesh, side / 2, side % 2 == 1, unit);
    }
    return mesh;
}

}  // namespace pack::models
