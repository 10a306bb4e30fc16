"""res/package.json -> package/info.json: the version of the packaged resources and the archives that go with them."""

import json
import re

from pipeline import BuildError, Job


def jobs(source):
    return (Job(info, copy_info) for info in source.glob("package.json"))


def copy_info(info):
    content = info.read_bytes()
    if not re.fullmatch(r"\d+\.\d+\.\d+", str(json.loads(content).get("version"))):
        raise BuildError('"version" must be three numbers, such as "1.0.0"')
    return {"package/info.json": content}
