# Writes the clearing templates: the bushes' jump curves depend on where each bush stands.
# Run from this folder after moving a bush: python3 make_clearings.py
SCALE = 0.7
OVER_CART = (-2.5, 2.2)       # above the cart, where Pimlo stops: 5.9 left of the middle
HIGH_Y = 3.4

NIGHT = '"#5a86d8"'           # daytime scenery under the moon
FAR = '"#4563b4"'             # farther back, bluer
NEAR = '"#3a55a8"'            # the near plants, framing the view

def r(v): return round(v, 2)

def bush(name, sprite, x, y):
    hx, hy = -1.0 / SCALE, (HIGH_Y - y) / SCALE
    ox, oy = (OVER_CART[0] - x) / SCALE, (OVER_CART[1] - y) / SCALE
    return (f"  - {{name: {name}, template: ./bush, position: [{x}, {y}], SpriteRenderer: {{sprite: {sprite}}}, "
            f"overrides: {{Shadow: {{SpriteRenderer: {{sprite: {sprite}}}}}, "
            f"Jump/Curve/High: {{position: [{r(hx)}, {r(hy)}]}}, Jump/Curve/Over Cart: {{position: [{r(ox)}, {r(oy)}]}}}}}}")

def thing(name, sprite, x, y, scale=1.0, layer='Back', order=1, color=NIGHT, sway=None, flip=False):
    extra = f", flipX: true" if flip else ""
    line = (f"  - {{name: {name}, position: [{x}, {y}], scale: {scale}, SpriteRenderer: {{sprite: {sprite}, color: {color}, "
            f"sortingLayer: {layer}, sortingOrder: {order}{extra}}}")
    if sway: line += f", Animator: {{clips: common/sway, start: {sway}, randomStart: true}}"
    return line + "}"

def shrooms(name, x, y, scale=1.0, order=6):
    return (f"  - name: {name}\n    position: [{x}, {y}]\n    scale: {scale}\n"
            f"    SpriteRenderer: {{sprite: ./woods/GlowShrooms, sortingLayer: Back, sortingOrder: {order}}}\n"
            f"    children:\n"
            f"      - {{name: Halo, position: [-0.2, 0.7], SpriteRenderer: {{sprite: ./woods/ShroomHalo, color: \"#7ff0e880\", blend: Additive, sortingLayer: Back, sortingOrder: {order + 1}}}, Animator: {{clips: common/sway, start: Pulse, randomStart: true}}}}\n"
            f"      - {{name: Light, position: [-0.2, 0.6], Light: {{color: \"#7ff0e8\", range: 1.6, intensity: 0.7}}}}")

def shadow(x, y, w=1.0):
    return f"  - {{name: Shade, position: [{x}, {y}], scale: [{w}, 0.8], SpriteRenderer: {{sprite: common/props/Shadow, color: \"#0a0d38aa\", sortingLayer: Back, sortingOrder: 0}}}}"

def write(file, comment, bushes, scenery):
    head = [f"# {comment}",
            "# A clearing is 19.2 wide; Pimlo stops at Stop, and the cart then stands left of the bushes.",
            "# Written by make_clearings.py.",
            "using: [Project.Scripts.MiniGame6.Data]",
            f"MicroScene: {{bushControllers: [{', '.join(b[0] for b in bushes)}], characterTargetPosition: Stop}}",
            "children:",
            "  - {name: Stop, position: [-6.4, -3.3]}"]
    body = [bush(*b) for b in bushes]
    open(file, 'w').write("\n".join(head + scenery + body) + "\n")

# Where Pimlo starts: an old oak, a fence and a log with glowing toadstools. No bushes: he sets off at once.
write("start.template.yaml", "The clearing where the night begins.", [], [
    thing("Oak", "common/trees/Oak", -7.6, -0.6, 1.0, order=1, color=FAR, sway="Tree"),
    shadow(-7.6, -0.6, 2.2),
    thing("Fir", "common/trees/Fir", 4.8, -0.1, 0.8, order=0, color=FAR, sway="Tree"),
    thing("Birch", "common/trees/Birch", 8.4, -0.2, 0.75, order=0, color=FAR, sway="Tree"),
    thing("Fence", "common/plants/Fence", -2.2, -0.8, 0.8, order=2),
    thing("Log", "common/plants/Log", 2.4, -1.6, 0.8, order=4),
    shadow(2.4, -1.6, 1.7),
    shrooms("Toadstools", 3.6, -1.75, 0.9, order=6),
    thing("Stump", "common/plants/Stump", 6.6, -1.2, 0.6, order=3),
    thing("Fern", "common/plants/Fern", -9.8, -5.4, 0.75, layer='Front', color=NEAR, sway="Plant"),
    thing("Grass", "common/plants/GrassTall", 1.0, -4.9, 0.9, layer='Front', color=NEAR, sway="Plant"),
    thing("Leaves", "common/plants/FrontLeaves", 9.4, -5.6, 0.7, layer='Front', color=NEAR, sway="Plant", flip=True),
])

write("pond.template.yaml", "A pond with the moon in it, reeds and firs.", [
    ("Bush 1", "common/plants/Bush", 0.0, -2.9),
    ("Bush 2", "./woods/Juniper", 3.0, -1.0),
    ("Bush 3", "common/plants/BushFlowering", 5.9, -2.8),
], [
    thing("Fir 1", "common/trees/Fir", -4.6, -0.2, 0.85, order=0, color=FAR, sway="Tree"),
    thing("Fir 2", "common/trees/Fir", 1.6, 0.0, 0.65, order=0, color=FAR, sway="Tree"),
    thing("Fir 3", "common/trees/Fir", 8.8, -0.1, 0.9, order=0, color=FAR, sway="Tree"),
    "  - {name: Pond, position: [5.8, -0.55], scale: 0.8, SpriteRenderer: {sprite: ./woods/Pond, sortingLayer: Back, sortingOrder: 2}}",
    thing("Reeds 1", "common/plants/Reeds", 8.4, -0.7, 0.7, order=3, sway="Plant"),
    thing("Reeds 2", "common/plants/Reeds", 3.2, -0.65, 0.55, order=3, sway="Plant"),
    thing("Stone", "common/plants/Stone", -1.6, -1.4, 0.7, order=3),
    shrooms("Toadstools", -2.6, -1.5, 0.7, order=5),
    thing("Fern", "common/plants/Fern", -9.6, -5.3, 0.7, layer='Front', color=NEAR, sway="Plant"),
    thing("Grass", "common/plants/GrassTall", 4.6, -5.0, 0.9, layer='Front', color=NEAR, sway="Plant"),
    thing("Leaves", "common/plants/FrontLeaves", 9.6, -5.7, 0.65, layer='Front', color=NEAR, sway="Plant", flip=True),
])

write("oak.template.yaml", "An old oak with glowing toadstools at its roots.", [
    ("Bush 1", "./woods/Juniper", -0.3, -1.2),
    ("Bush 2", "common/plants/BushFlowering", 2.8, -3.0),
    ("Bush 3", "common/plants/Bush", 5.8, -1.1),
], [
    thing("Oak", "common/trees/Oak", 3.4, -0.4, 1.15, order=1, color=FAR, sway="Tree"),
    shadow(3.4, -0.4, 2.6),
    thing("Birch", "common/trees/Birch", -4.2, -0.1, 0.8, order=0, color=FAR, sway="Tree"),
    thing("Fir", "common/trees/Fir", 9.4, 0.0, 0.75, order=0, color=FAR, sway="Tree"),
    shrooms("Toadstools 1", 5.0, -0.6, 0.8, order=5),
    shrooms("Toadstools 2", -2.2, -2.0, 0.7, order=5),
    thing("Stump", "common/plants/Stump", -2.6, -0.7, 0.55, order=3),
    thing("Mushroom", "common/plants/Mushroom", 8.8, -2.6, 0.8, order=4),
    thing("Fern", "common/plants/Fern", -9.7, -5.4, 0.75, layer='Front', color=NEAR, sway="Plant"),
    thing("Bluebell", "common/plants/Bluebell", 1.4, -4.7, 0.9, layer='Front', color=NEAR, sway="Plant"),
    thing("Leaves", "common/plants/FrontLeaves", 9.6, -5.7, 0.7, layer='Front', color=NEAR, sway="Plant", flip=True),
])

write("birches.template.yaml", "A birch grove with stones and a mossy log.", [
    ("Bush 1", "common/plants/BushFlowering", 1.0, -2.5),
    ("Bush 2", "./woods/Juniper", 5.2, -1.3),
], [
    thing("Birch 1", "common/trees/Birch", -3.8, -0.2, 0.9, order=0, color=FAR, sway="Tree"),
    thing("Birch 2", "common/trees/Birch", 3.4, 0.0, 0.7, order=0, color=FAR, sway="Tree"),
    thing("Birch 3", "common/trees/Birch", 8.6, -0.3, 0.95, order=0, color=FAR, sway="Tree"),
    thing("Log", "common/plants/Log", 8.2, -2.9, 0.7, order=4),
    shadow(8.2, -2.9, 1.5),
    shrooms("Toadstools", 7.2, -3.0, 0.7, order=6),
    thing("Stone 1", "common/plants/Stone", -1.4, -1.2, 0.6, order=3),
    thing("Pebbles", "common/plants/Pebbles", 3.4, -3.7, 0.8, order=3),
    thing("Fern", "common/plants/Fern", -9.5, -5.3, 0.7, layer='Front', color=NEAR, sway="Plant"),
    thing("Grass", "common/plants/GrassTall", -0.6, -4.9, 0.9, layer='Front', color=NEAR, sway="Plant"),
    thing("Leaves", "common/plants/FrontLeaves", 9.5, -5.6, 0.7, layer='Front', color=NEAR, sway="Plant", flip=True),
])
