#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/platform/sdl/gpu_textures.h"
#include "engine/platform/sdl/target_texture.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

namespace Engine::Sdl {

/// Carries out draw lists with SDL's renderer.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer(renderer), textures(renderer), targets(renderer) {}

    void UploadResident() { textures.UploadResident(); }
    /// Onto the window, unless a target is given.
    void Paint(const DrawList& list, SDL_Texture* target = nullptr);
    Bitmap Capture(const DrawList& list);
    /// How many pictures of what stands still have been drawn so far: each one drawn again is a layer paid twice.
    int stillsDrawn() const { return drawnStills; }
    /// How many textures the pictures have been given new, not taken again from those let go of.
    int pictureTexturesMade() const { return targets.made(); }
    /// How many pictures of what stands still are kept now, each up to a screenful of memory.
    std::size_t stillsKept() const { return stills.size(); }
    /// How many pictures of pieces moving together have been drawn so far.
    int groupsDrawn() const { return drawnGroups; }
    const GpuTextures& gpuTextures() const { return textures; }
    /// The pixels that the last frame left out, as what was drawn over them hides them.
    float leftOut() const { return hiddenArea; }

private:
    /// A picture drawn aside, as large as the part of the screen that it holds, and where that lies.
    struct Layer {
        TargetTexture texture;
        Size size{0};
        SDL_Point origin{0, 0}; ///< Of its first row, from the top left of the screen.
    };
    /// A mask's shape and its content are each drawn aside; the one then cuts the other on its way to the picture.
    struct MaskLayers {
        Layer shape;
        Layer content;
    };

    /// What is compared from frame to frame: a triangle, or a whole mask with all that it holds.
    struct Piece {
        std::size_t command = 0, end = 0; ///< The commands, for a mask.
        std::size_t index = 0;            ///< The triangle's first index, for a triangle.
        bool isMask = false;
        Rect bounds;
        /// The command's, or less where what lies over the piece hides the rest of it, when it is drawn directly.
        Rect clip;
    };
    /// A piece's contents, to compare with the next frame's. A mask has one for each of its triangles and steps.
    struct Trace {
        DrawList::Command::Kind kind;
        MaskSide side;
        Handle texture;
        int revision;
        /// What the texture's copies on the GPU have become: a piece drawn from a copy sent again looks otherwise.
        std::uint32_t copies;
        /// The command's bounds, where what else it holds may change how the triangle is drawn: `Neighbours`.
        Rect clip, bounds;
        std::array<DrawList::Point, 3> corners;

        bool operator==(const Trace& other) const;
    };
    /// An opaque rectangle, and the whole pixels in it, which it is sure to draw.
    struct Cover {
        Rect shown, whole;
    };
    /// The picture of a run of pieces that has stood still, drawn once for all the frames in which it stays so.
    /// A square of the screen where a still picture holds ink, and the ink's extent in the picture's pixels.
    struct Ink {
        int square = 0;
        bool opaque = false;
        SDL_Rect extent{};
    };
    /// What moves within the run does not show in its picture: it touches none of the picture's pieces drawn after it,
    /// and so is drawn after the picture with the same pixels.
    struct Still {
        std::size_t begin = 0, end = 0;
        /// The pieces in the picture, from `begin` to just before `end`; the others in between are drawn over it.
        std::vector<std::size_t> members;
        Rect bounds;
        TargetTexture picture;
        /// Where the picture lies on the screen: one with alpha is only as large as what it holds.
        SDL_Rect area{};
        /// The bottom one holds the background too and covers the screen; the others have alpha.
        bool bottom = false;
        /// Drawn once for all; a picture with alpha that holds no ink keeps no texture.
        bool made = false;
        /// What laying it saves each frame over drawing its pieces, in pixels.
        float saving = 0;
        /// Worth drawing aside only as it has stood still a while, and saving little for its size.
        bool settled = false;
        /// Where one with alpha holds ink, square by square, row by row.
        std::vector<Ink> inks;
        /// The squares that what lies over it hides this frame, and whether there are any.
        std::vector<bool> hidden;
        bool leavesOut = false;
        /// Where one with alpha shows ink: tiles wholly opaque, laid without blending, and the rest, blended.
        std::vector<SDL_Vertex> tiles;
        std::vector<int> opaque, translucent;
        /// Squares where what the pictures under it show is drawn into it, so that it is opaque there, with the
        /// pictures that it took so by their `serial`, and the background under them.
        std::vector<int> flat;
        std::vector<int> under;
        Color ground;
        int serial = 0;
    };

    /// Pieces that have moved together by the same whole pixels since the last frame and are otherwise as they were:
    /// drawn once into a picture, with room beyond the screen for their moving, and laid where they now are.
    struct Group {
        std::size_t begin = 0, end = 0;
        std::vector<std::size_t> members;
        /// Where each member's first corner lay when the picture was drawn.
        std::vector<Vec2> places;
        TargetTexture picture;
        /// Where the picture lay on the screen when it was drawn, from the screen's top left.
        SDL_Rect area{};
        /// How far its pieces have moved since, up the screen as the draw list's y, and how far they may move either
        /// way before the screen reaches past the picture.
        Size moved{0}, least{0}, most{0};
        /// Where the picture holds ink, as quads in its own pixels: those wholly opaque, laid without blending, and the
        /// rest.
        std::vector<SDL_Vertex> tiles;
        std::vector<int> opaque, translucent;
    };

    void Slice(const DrawList& list);
    /// What a piece's trace holds of the rest of its command: its bounds, where moving the rest may change how the
    /// piece is drawn, else nothing.
    Rect Neighbours(const DrawList::Command& command) const;
    /// Leaves out every piece that an opaque upright rectangle drawn later hides entirely.
    void LeaveOutCovered(const DrawList& list);
    /// The part of the screen that the two triangles from `index` on cover with opaque colour, if they make an upright
    /// rectangle of some size: all of it, or the opaque middle of a sprite.
    std::optional<Rect> OpaqueRectangle(const DrawList::Command& command, std::size_t index);
    /// Where on the screen the opaque middle of the texture that an upright rectangle shows lies.
    std::optional<Rect> OpaqueMiddle(const DrawList::Command& command, std::span<const DrawList::Point* const> corners,
                                     const Rect& box, const Rect& uv);
    /// The triangles of an upright box laid as a strip between two rows of corners, as a sprite's mesh lays each of
    /// its boxes: from piece `first` to the piece that it is kept for.
    struct Box {
        std::size_t first = 0;
        std::array<const DrawList::Point*, 4> corners{};
        Rect bounds, uv;
    };
    /// Finds, for each piece that ends such a box, where the box begins.
    void FindBoxes(std::span<const DrawList::Command> commands);
    /// The part of the screen that the box ending at piece `last` covers with opaque colour, if it is of some size.
    std::optional<Rect> OpaqueBox(const DrawList::Command& command, std::size_t last);
    /// What of the upright `box` the triangles from `firstIndex` to `endIndex`, each corner of full alpha, cover with
    /// opaque colour, if that is of some size.
    std::optional<Rect> OpaqueWithin(const DrawList::Command& command, std::size_t firstIndex, std::size_t endIndex,
                                     std::span<const DrawList::Point* const> corners, const Rect& box, const Rect& uv);
    /// Narrows the piece's clip by the covers that reach across it, where that saves enough. True if they hide it all.
    bool Trim(std::size_t piece);
    /// How much of `area` on the screen the covers made by the pieces from `first` on leave to show.
    float ShownAbove(std::size_t first, const Rect& area) const;
    /// Joins the rectangle with those that it lies beside in a line.
    void AddCover(Rect shown);
    void HashPieces();
    /// Whether the piece is the last frame's one moved by `by`: the same but for where it lies.
    bool SameMoved(std::size_t piece, std::size_t lastPiece, Vec2 by) const;
    /// Pairs the pieces left unpaired by `Align` with those of the last frame that they are, moved by the same whole
    /// pixels as most others.
    void MatchMoved();
    /// Moves each group's picture with its pieces, and drops those that have changed or gone too far.
    void FollowGroups();
    /// Gives runs of pieces that have moved together a picture of their own.
    void KeepGroups(const DrawList& list, SDL_Texture* target);
    /// Forms the group that begins with the moved piece `first`.
    Group FormGroup(std::size_t first, const DrawList& list) const;
    /// The kept groups from `kept` on whose runs the newly formed group reaches into, up to the one returned: `none`
    /// unless it holds all of their members, and so may take their place.
    std::size_t TakesIn(const Group& group, std::size_t kept) const;
    /// Whether the last frame's piece, moved by `by`, lies wholly off the screen.
    bool GoneOff(std::size_t lastPiece, Size by) const;
    void MakeGroup(const DrawList& list, Group& group);
    /// Reads the picture back a row of squares at a time, to lay it only where it holds ink.
    void FindGroupInk(Group& group);
    void LayGroup(const Group& group);
    /// Whether the piece is drawn with its group's picture.
    bool Grouped(std::size_t piece) const { return piece < inGroup.size() && inGroup[piece]; }
    bool SameAsLast(std::size_t piece, std::size_t lastPiece) const;
    /// Pairs each piece with an identical one of the last frame, keeping their order, as a diff pairs lines.
    void Align();
    /// Pairs the pieces still unpaired with those of the last frame that they are but for corners within the float's
    /// rounding: what the camera carries is placed anew from where the camera is, and wanders so while it stands still
    /// on the screen.
    void PairWithinRounding();
    /// Moves each still picture to where its run now stands, and drops those whose run has changed.
    void FollowStills(bool sameBackground);
    /// Reads a picture with alpha back once, to lay it only where it holds ink.
    void FindInk(Still& still);
    /// Lays the tiles of a picture with alpha over its ink, leaving out the squares hidden.
    void TileInk(Still& still);
    /// The squares that what is drawn before piece `end` and lies in no still picture may touch, its bounds widened by
    /// `margin`: what moves, masks, gliding groups.
    std::vector<bool> Busy(std::size_t end, float margin) const;
    /// Chooses the squares of a new picture with alpha that it is to be drawn over what the pictures under it show:
    /// those that its pieces reach into and that nothing else drawn before it touches. There it is then laid opaque,
    /// and hides them.
    void Flatten(const DrawList& list, Still& still);
    /// Lays what the pictures under the new picture show on its chosen squares, into it.
    void LayUnder(const DrawList& list, const Still& still);
    /// Lets go of the pictures drawn over what lay under them where that has changed, or something else comes there.
    void DropStaleFlats(const DrawList& list);
    /// Notes which pieces the still pictures hold, in `inPicture`.
    void MarkInPictures();
    /// Lets go of the texture of a picture that holds no ink: laying it would draw nothing.
    static void DropIfBlank(Still& still);
    void LayStill(const Still& still);
    /// Finds the squares of the screen that what is drawn over the bottom picture hides wholly, so that the picture is
    /// laid only where it shows.
    void FindHidden(const DrawList& list);
    /// Hides the squares under what the pieces from `first` to `end` that no picture holds draw opaque.
    void HideUnderPieces(const DrawList& list, std::size_t first, std::size_t end);
    /// Hides the squares under the opaque tiles of a gliding group's picture, where it is now laid.
    void HideUnderGroup(const Group& group);
    /// The corners, on the screen from its top left, of the two triangles from `index` on, if they make a convex quad
    /// drawn wholly opaque; else of such a quad within it, if its middle is.
    std::optional<std::array<Vec2, 4>> OpaqueQuad(const DrawList::Command& command, std::size_t index);
    /// Marks the squares that lie wholly within the convex quad, at least `margin` inside each of its sides, and within
    /// `clip`.
    void Hide(const std::array<Vec2, 4>& quad, const SDL_Rect& clip, float margin);
    void Draw(std::span<const DrawList::Command> commands);
    void KeepStill(const DrawList& list, SDL_Texture* target);
    /// Which pieces `DrawPieces` draws: all, laying each still picture in place of what it holds, or only those in a
    /// still picture, or only those not.
    enum class Drawn { All, InPicture, OverPicture };
    /// Draws pieces from the first onwards, and stops at `end`.
    void DrawPieces(const DrawList& list, std::size_t first, std::size_t end, Drawn drawn);
    /// Forms the run that begins with the still piece `first` and ends before `limit` at the latest, of the pieces that
    /// have stood still for `steady` frames.
    Still FormRun(std::size_t first, std::size_t limit, int steady) const;
    /// Whether memory allows the run a picture, in the place of the pictures from `from` to just before `to`: one that
    /// saves little for its size is made only while all the pictures together take little memory.
    bool Affords(const Still& run, std::vector<Still>::const_iterator from,
                 std::vector<Still>::const_iterator to) const;
    /// Lets go of pictures that save little for their size, the least first, while the pictures take more memory than
    /// those may have.
    void KeepWithinMemory();
    /// The pixels of the texture that the still's picture takes.
    float PicturePixels(const Still& still) const;
    /// The screen's area in the squares that the run's pieces reach into.
    float SquaresReached(const Still& run) const;
    /// For each square, row by row, whether the bounds of one of the pieces reach into it.
    std::vector<bool> Reached(const std::vector<std::size_t>& members) const;
    /// Marks the squares that the rectangle of the screen reaches into.
    void MarkSquares(std::vector<bool>& marks, const SDL_Rect& at) const;
    /// Lets each still picture take in what has come to stand still after it, where that saves more than drawing it
    /// again costs.
    void GrowStills();
    /// Whether each piece from `begin` to `end` that is not among `members` (a still picture's, or a gliding group's)
    /// touches none of the members after it, so that it may be drawn over their picture.
    bool OthersCommute(std::size_t begin, std::size_t end, const std::vector<std::size_t>& members) const;
    void Clear(Color color);
    void DrawTriangles(const DrawList::Command& command, const Rect& clip, std::size_t firstIndex,
                       std::size_t endIndex);
    /// A run of a batch's triangles drawn the same way: blended or not, filtered or not.
    struct Span {
        std::size_t begin = 0, end = 0;
        /// It puts down nothing but opaque pixels, and so is drawn unblended.
        bool opaque = false;
        /// Each pixel it draws shows one texel whole, and so is sampled nearest.
        bool sharp = false;
    };
    /// Whether the triangle from `index` on puts down nothing but opaque pixels, with its texture as last got.
    bool DrawsOpaque(const DrawList::Command& command, std::size_t index) const;
    /// Whether the triangle from `index` on lies on whole pixels with its texture at its size on the GPU, `texels`.
    static bool OnWholePixels(const DrawList::Command& command, std::size_t index, const GpuTextures::Run& run,
                              Vec2 texels);
    /// If the two triangles from `index` on make a large quad of a texture whose middle is opaque, gives the quad cut
    /// in nine, its middle and the rest round it, in `split`, `splitMiddle` and `splitRim`.
    bool SplitOpaqueMiddle(const DrawList::Command& command, const GpuTextures::Run& run, std::size_t index);
    /// The run's triangles, in spans each drawn one way; what lasts until the next call.
    const std::vector<Span>& Spans(const DrawList::Command& command, const GpuTextures::Run& run);
    void BeginLayer(Layer& layer, const Rect& bounds);
    /// Draws onto the layer in the screen's coordinates.
    void UseLayer(const Layer& layer);
    /// Draws a mask of one level directly where it cuts nothing away: what lies where its shape is wholly opaque, or,
    /// kept outside, where the shape has nothing. Only the rest goes through the layers, cut to what it covers.
    void DrawMask(std::span<const DrawList::Command> commands);
    /// Whether the shape's commands put down full alpha at every pixel of `area`, a rectangle of the screen.
    bool SolidUnder(std::span<const DrawList::Command> shape, const Rect& area);
    /// `below` is the layer that the mask is laid onto, or null for the picture under all layers, `bottom`.
    void CloseMask(const MaskLayers& mask, const DrawList::Command& command, const Layer* below, SDL_Texture* bottom);
    SDL_Rect Covering(const Rect& rect) const;
    /// As `SDL_RenderGeometry`, with each upright quad of two triangles starting at an even triangle of the call, and
    /// an even number of triangles in the call, so that software OpenGL sees its rectangles.
    void Geometry(SDL_Texture* texture, std::span<const SDL_Vertex> corners, std::span<const int> indices);
    /// The screen's pixels that the rectangle covers, and none off the screen.
    SDL_Rect CoveringOnScreen(const Rect& rect) const;

    SDL_Renderer* renderer;
    GpuTextures textures;
    /// The textures of pictures let go of while others are made; before the pictures, so that it outlives them.
    TargetPool targets;
    Size screen{0};
    /// Where the picture being drawn into begins on the screen, from its top left.
    Size origin{0};
    std::deque<MaskLayers> layers; ///< One for each depth of nesting; they stay in place as more are added.
    std::vector<Piece> pieces;
    /// Where each piece's traces begin; one more than there are pieces.
    std::vector<std::size_t> traceStarts, lastTraceStarts;
    std::vector<Trace> traces, lastTraces;
    std::vector<std::uint64_t> hashes, lastHashes;
    /// For each piece, the identical piece of the last frame, and for each of those, the piece now; `none` if none.
    std::vector<std::size_t> matched, lastMatched;
    std::vector<std::pair<std::uint64_t, std::size_t>> byHash, lastByHash; ///< Kept for their buffers.
    std::vector<std::pair<std::size_t, std::size_t>> anchors;
    /// How many frames running each piece has been as it was.
    std::vector<int> stillFor, lastStillFor;
    Color lastBackground;
    std::vector<Still> stills;   ///< In the order of their runs.
    std::vector<bool> inPicture; ///< For each piece, whether a still picture holds it.
    Size squares{0};             ///< Of the screen, `inkTile` on a side, across and down.
    /// For each square, row by row: whether what is drawn over it so far hides it.
    std::vector<bool> hidden;
    std::vector<SDL_Rect> shownParts; ///< Where the bottom picture shows, when not everywhere.
    std::vector<Cover> covers;        ///< This frame's opaque rectangles.
    std::vector<Box> boxes;           ///< For each piece; `first` is `none` where no box ends there.
    /// Every opaque rectangle found this frame, and the piece that it begins with, from the top down.
    std::vector<std::pair<Rect, std::size_t>> coversFrom;
    std::vector<bool> covered;
    bool coversScreen = false; ///< Nothing of the background shows.
    float hiddenArea = 0;
    int drawnStills = 0;
    std::vector<SDL_Vertex> vertices, apartVertices;
    std::vector<Span> spans, ways;
    std::vector<SDL_Vertex> split;
    std::vector<int> splitRim, splitMiddle;
    std::vector<int> paired;
    /// For each piece, a hash of its content that leaves out where it lies, and where its first corner lies.
    std::vector<std::uint64_t> shapes, lastShapes;
    std::vector<Vec2> places, lastPlaces;
    /// For each piece, the last frame's one that it is, moved, and by how much; for each of those, the piece now.
    std::vector<std::size_t> movedFrom, lastMovedTo;
    std::vector<Size> movedBy;
    std::vector<std::pair<std::uint64_t, std::size_t>> lastByShape;
    std::vector<Group> groups; ///< In the order of their pieces.
    std::vector<bool> inGroup;
    int drawnGroups = 0;
};

}
