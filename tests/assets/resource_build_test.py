"""Runs the resource build as CMake does, on a small source folder."""

import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(__file__).parents[2] / "tools/assets/build_resources.py"
SQUARES = """{%% from "shapes/size.jinja" import size %%}
{%% for name in %s %%}{%% call picture(name, size, size) %%}<rect fill="{{ ink }}"/>{%% endcall %%}{%% endfor %%}"""


class ResourceBuildTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.output = folder / "res", folder / "out"
        self.write("art/palette.json", '{"ink": "#000000"}')
        self.write("art/shapes/size.jinja", "{% set size = 4 %}")
        self.write("art/squares.svg", SQUARES % ["a.png", "b.png"])
        self.write("data/table.json", "[]")
        self.build()

    def write(self, path, text):
        (self.source / path).parent.mkdir(parents=True, exist_ok=True)
        (self.source / path).write_text(text)

    def build(self, succeeds=True):
        command = [sys.executable, BUILD, "--source", self.source, "--output", self.output]
        result = subprocess.run(command, capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stderr

    def width(self, picture):
        return struct.unpack_from(">I", (self.output / picture).read_bytes(), 16)[0]

    def test_rebuilds_only_what_changed_or_is_missing(self):
        written = (self.output / "data/table.json").stat().st_mtime_ns
        self.write("art/shapes/size.jinja", "{% set size = 16 %}")
        self.build()
        self.assertEqual(self.width("a.png"), 16)

        (self.output / "b.png").unlink()
        self.build()
        self.assertEqual(self.width("b.png"), 16)
        self.assertEqual((self.output / "data/table.json").stat().st_mtime_ns, written)

    def test_removes_its_own_stale_outputs_and_nothing_else(self):
        (self.output / "foreign.png").touch()
        self.write("art/squares.svg", SQUARES % ["a.png"])
        (self.source / "data/table.json").unlink()
        self.build()
        self.assertEqual(sorted(file.name for file in self.output.glob("*.png")), ["a.png", "foreign.png"])
        self.assertFalse((self.output / "data/table.json").exists())

    def test_a_faulty_source_is_named_until_it_is_mended(self):
        faults = {
            "data/broken.json": "[1,",
            "art/unknown_colour.svg": "<svg fill='{{ inc }}'></svg>",
            "art/not_xml.svg": "<svg",
            "art/twin.svg": SQUARES.replace("size, size", "9, 9") % ["a.png"],
        }
        for path, text in faults.items():
            with self.subTest(path):
                self.write(path, text)
                for _ in range(2):
                    self.assertIn(path, self.build(succeeds=False))
                (self.source / path).unlink()
                self.build()
                self.assertEqual(self.width("a.png"), 4)


if __name__ == "__main__":
    unittest.main()
