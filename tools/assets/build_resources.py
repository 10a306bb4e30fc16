"""Turns the text sources under res/ into the files that the game loads (see docs/resources.md)."""

import argparse
import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # Keeps the source tree clean.

import pipeline  # noqa: E402


def collect_jobs(source):
    """Every module in kinds/ offers `jobs(source)`, which yields a pipeline.Job for each of its sources."""
    jobs = {}
    for module in sorted(Path(__file__).with_name("kinds").glob("*.py")):
        kind = importlib.import_module(f"kinds.{module.stem}")
        jobs.update({f"{module.stem}:{job.source}": job for job in kind.jobs(source)})
    return jobs


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True, help="the res/ folder")
    parser.add_argument("--output", type=Path, required=True, help="the folder to bring up to date")
    arguments = parser.parse_args()
    if not arguments.source.is_dir():
        parser.error(f"{arguments.source} is not a folder")

    errors = pipeline.run(collect_jobs(arguments.source.resolve()), arguments.output)
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
