"""The layout, skeleton and particle compilers."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parents[2] / "tools/assets"))

from kinds.particles import compile_particle  # noqa: E402
from layout_compiler import compile_layout, compile_skeleton  # noqa: E402
from schema import Invalid, read_json  # noqa: E402

PALETTE = {"ink": "#102030", "white": "#ffffff"}
STYLES = {
    "button": {"image": "btn_$tone.png", "$tone": "yellow", "$size": 40,
               "children": [{"text": "$caption", "fontSize": "$size"}]},
    "cancel": {"style": "button", "$tone": "red", "$caption": "No"},
    "loop": {"style": "loop"},
}


def layout(*children, name="view"):
    return compile_layout(name, {"children": list(children)}, STYLES, PALETTE)


def nodes(*children):
    return layout(*children)["root"]["children"]


class LayoutTest(unittest.TestCase):
    def test_own_keys_win_over_styles_and_parameters_reach_their_children(self):
        (button,) = nodes({"style": "cancel", "$size": 50, "children": [{"text": "$tone!", "color": "ink/0.5"}]})
        caption, extra = button["children"]
        self.assertEqual((button["type"], button["image"]), ("sprite", "btn_red.png"))
        self.assertEqual((caption["text"], caption["fontSize"]), ("No", 50))
        self.assertEqual((extra["text"], extra["color"]), ("red!", [16, 32, 48, 128]))

    def test_placement(self):
        for source, anchor, at in [
            ({}, [0.5, 0.5], [[0.5, 0], [0.5, 0]]),
            ({"pin": "top-left", "offset": [5, -7]}, [0, 1], [[0, 5], [1, -7]]),
            ({"pin": "right", "anchor": "left"}, [0, 0.5], [[1, 0], [0.5, 0]]),
            ({"at": ["100% - 40", 9]}, [0.5, 0.5], [[1, -40], [0, 9]]),
        ]:
            with self.subTest(source):
                (node,) = nodes(source)
                self.assertEqual((node["anchor"], node["at"]), (anchor, at))

    def test_repeats_fill_a_grid_or_follow_a_list(self):
        grid = nodes({"name": "cell$i", "repeat": 3, "columns": 2, "step": [10, -20], "at": 0})
        self.assertEqual([(n["name"], n["at"][0][1], n["at"][1][1]) for n in grid],
                         [("cell1", 0, 0), ("cell2", 10, 0), ("cell3", 0, -20)])
        listed = nodes({"style": "cancel", "turn": 30, "repeat": [{}, {"$tone": "blue$i"}]})
        self.assertEqual([(n["image"], n["rotation"]) for n in listed], [("btn_red.png", 0), ("btn_blue2.png", 30)])

    def test_tracks_build_on_the_pose_in_the_layout(self):
        compiled = layout({"scale": [-2, 2], "rotation": 10, "animate": {"scale": [[3, 0.5]], "rotation": [[9, 5]]}})
        self.assertEqual([track["keys"][0][1] for track in compiled["tracks"]], [[-1, 1], 15])
        self.assertEqual(compiled["tracks"][0]["node"], compiled["root"]["children"][0]["name"])
        self.assertEqual(compiled["animations"], {"default": [0, 9]})

    def test_mistakes_name_the_node_and_the_key(self):
        for child, message in [
            ({"name": "a", "children": [{"siez": 1}]}, '"a": child 1: unknown key "siez" (did you mean "size"?)'),
            ({"name": "a", "fontSize": 30}, '"a": unknown key "fontSize"'),
            ({"scale": True}, "child 1: scale: expected a number"),
            ({"at": [1, 2, 3]}, "at: expected one value or 2"),
            ({"size": "half"}, "size: expected a length"),
            ({"opacity": 255}, "opacity: expected 0 to 1"),
            ({"text": "", "color": "inc"}, 'unknown colour "inc"'),
            ({"style": "buton"}, 'unknown style "buton"'),
            ({"style": "loop"}, "built on itself"),
            ({"style": "button"}, 'unknown parameter "caption"'),
            ({"type": "bar"}, 'a bar needs "image"'),
            ({"animate": {"rotation": [[4, 0], [4, 9]]}}, "rising order"),
            ({"name": "a", "repeat": 2, "animate": {"rotation": [[0, 0]]}}, "no other node may have that name"),
        ]:
            with self.subTest(child), self.assertRaises(Invalid) as caught:
                layout(child)
            self.assertIn(message, str(caught.exception))
        self.assertRaisesRegex(Invalid, "rootPanel", layout, name="item_menu")

    def test_the_atlas_lists_every_picture_of_a_skeleton(self):
        bone = {"image": "eyes", "animate": {"image": [[4, "shared/blink.png"]]}}
        skeleton, atlas = compile_skeleton("3", {"children": [bone]}, {}, PALETTE)
        self.assertEqual(atlas, {"eyes": "emoji/3/eyes.png", "shared/blink.png": "shared/blink.png"})
        self.assertEqual(skeleton["animations"], {"animation": [0, 4]})

    def test_particles_must_emit_something_from_ordered_ranges(self):
        self.assertRaisesRegex(Invalid, "nothing is emitted", compile_particle, {"image": "a.png"}, PALETTE)
        self.assertRaisesRegex(Invalid, "life", compile_particle, {"image": "a.png", "life": [2, 1]}, PALETTE)

    def test_comments_are_dropped_outside_texts_and_repeated_keys_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            file = Path(folder, "a.json")
            file.write_text('{"text": "a//b"} // "note"')
            self.assertEqual(read_json(file), {"text": "a//b"})
            file.write_text('{"z": 1, "z": 2}')
            self.assertRaisesRegex(Invalid, "twice", read_json, file)


if __name__ == "__main__":
    unittest.main()
