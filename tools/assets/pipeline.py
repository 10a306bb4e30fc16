"""Runs the jobs of the resource build: only those whose inputs changed, in parallel."""

import hashlib
import json
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Sequence

MANIFEST = ".manifest.json"
FILE_TABLE = "package/files.json"


class BuildError(Exception):
    """A fault in a source file. The build prints the message after the file's name."""


@dataclass(frozen=True)
class Job:
    """Turns one source into any number of resources."""

    source: Path
    """Names the job, so no two jobs of a kind share one."""
    build: Callable[[Path], dict[str, bytes]]
    """Given the source, returns {resource path: content}. A module-level function, or a partial of one."""
    depends: Sequence[Path] = ()
    """The other files that `build` reads."""


def run(jobs: dict[str, Job], output: Path) -> list[str]:
    """Brings `output` up to date with `jobs`, keyed by a stable name, and returns the errors."""
    old = _read_manifest(output)
    stamps = {name: _stamp(job) for name, job in jobs.items()}
    new = {name: old[name] for name in jobs if name in old}
    outdated = [name for name in jobs if not _is_current(old.get(name), stamps[name], output)]
    errors = []

    for name, result in _build_all({name: jobs[name] for name in outdated}):
        if isinstance(result, str):
            errors.append(f"{jobs[name].source}: error: {result}")
            continue
        for path, content in result.items():
            _write(output / path, content)
        new[name] = {"stamp": stamps[name], "outputs": sorted(result)}

    owners = {}
    for name, entry in new.items():
        for path in entry["outputs"]:
            owner = owners.setdefault(path, name)
            if owner != name:
                errors.append(f"{jobs[name].source}: error: {path} is also made from {jobs[owner].source}")
                # Either may have written last, so whichever survives must run again.
                entry["stamp"] = new[owner]["stamp"] = None

    for entry in old.values():
        for path in entry["outputs"]:
            if path not in owners:
                (output / path).unlink(missing_ok=True)
    if outdated or new.keys() != old.keys() or not (output / FILE_TABLE).exists():
        _write_file_table(output, owners)
        _write(output / MANIFEST, json.dumps(new).encode())
    return errors


def _write_file_table(output, paths):
    """The MD5 of every resource, by which a hot update knows what the package already holds."""
    files = {path: output / path for path in sorted(paths) if not path.startswith("package/")}
    table = {path: hashlib.md5(file.read_bytes()).hexdigest() for path, file in files.items() if file.exists()}
    _write(output / FILE_TABLE, json.dumps(table, indent=0).encode())


def _read_manifest(output):
    try:
        return json.loads((output / MANIFEST).read_text())
    except (OSError, ValueError):
        return {}


def _stamp(job):
    builder = sys.modules[getattr(job.build, "func", job.build).__module__]
    stamp = []
    for path in (job.source, Path(builder.__file__), *job.depends):
        status = path.stat() if path.exists() else None
        stamp.append(status and [status.st_mtime_ns, status.st_size])
    return stamp


def _is_current(entry, stamp, output):
    return entry and entry["stamp"] == stamp and all((output / path).exists() for path in entry["outputs"])


def _build_all(jobs):
    if not jobs:
        return
    from concurrent.futures import ProcessPoolExecutor  # Slow to import, and most runs have nothing to do.

    with ProcessPoolExecutor() as pool:
        yield from zip(jobs, pool.map(_build, jobs.values()))


def _build(job):
    """The job's resources, or the text of its error."""
    try:
        return job.build(job.source)
    except (BuildError, OSError, ValueError) as error:
        return str(error)


def _write(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(path.name + ".partial")
    partial.write_bytes(content)
    partial.replace(path)
