"""Fills the game's two font paths from the system's font packages."""

import struct
from functools import partial
from pathlib import Path

from pipeline import Job

TEXT_FONT = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")
SIMPLIFIED_CHINESE_FACE = 2
NUMBER_FONT = Path("/usr/share/fonts/truetype/lato/Lato-Black.ttf")

HEADER_SIZE = 12
TABLE_RECORD = struct.Struct(">4sIII")


def jobs(_source):
    yield Job(TEXT_FONT, partial(extract_face, SIMPLIFIED_CHINESE_FACE, "font/SourceHanSansCN-Bold.ttf"))
    yield Job(NUMBER_FONT, partial(copy_font, "font/Helvetica-Black-SemiBold.ttf"))


def copy_font(target, font):
    return {target: font.read_bytes()}


def extract_face(index, target, collection):
    """Makes one face of a collection a font of its own; face 0 would give Japanese letter forms."""
    data = collection.read_bytes()
    (start,) = struct.unpack_from(">I", data, HEADER_SIZE + 4 * index)
    (count,) = struct.unpack_from(">H", data, start + 4)
    directory = bytearray(data[start : start + HEADER_SIZE])
    tables = bytearray()
    for record in range(count):
        tag, checksum, offset, size = TABLE_RECORD.unpack_from(data, start + HEADER_SIZE + record * TABLE_RECORD.size)
        directory += TABLE_RECORD.pack(tag, checksum, HEADER_SIZE + count * TABLE_RECORD.size + len(tables), size)
        tables += data[offset : offset + size] + bytes(-size % 4)
    return {target: bytes(directory + tables)}
