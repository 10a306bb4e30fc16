"""res/sound/X.json -> sound/X.wav for an effect, sound/X.mp3 for a loop."""

import json
import subprocess
import tempfile
from pathlib import Path

from pipeline import BuildError, Job

INSTRUMENTS = "instruments.json"
SYNTHESISER = Path(__file__).parent.with_name("synthesiser.py")
# A variable bit rate, because only then does the encoder note its padding, which players skip to loop without a gap.
MP3_QUALITY = "-4.7"


def jobs(source):
    for score in sorted(source.glob("sound/*.json")):
        if score.name != INSTRUMENTS:
            yield Job(score, build_sound, (score.with_name(INSTRUMENTS), SYNTHESISER))


def build_sound(file):
    import synthesiser

    score = json.loads(file.read_text())
    try:
        samples = synthesiser.render(score, json.loads(file.with_name(INSTRUMENTS).read_text()))
    except KeyError as error:
        raise BuildError(f"{error} is missing or unknown") from error

    name, options = (f"{file.stem}.mp3", ["-C", MP3_QUALITY]) if score.get("loop") else (f"{file.stem}.wav", ["-b", "16"])
    with tempfile.TemporaryDirectory() as folder:
        output = Path(folder, name)
        command = ["sox", "-D", "-t", "f32", "-r", str(synthesiser.RATE), "-c", "2", "-", *options, output]
        result = subprocess.run(command, input=samples.astype("float32").tobytes(), capture_output=True, check=False)
        if result.returncode != 0:
            raise BuildError(result.stderr.decode().strip())
        return {f"sound/{name}": output.read_bytes()}
