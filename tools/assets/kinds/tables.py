"""res/data/X.json -> data/X.json, unchanged once it is known to be JSON."""

import json

from pipeline import Job


def jobs(source):
    return (Job(table, copy_table) for table in sorted(source.glob("data/*.json")))


def copy_table(table):
    content = table.read_bytes()
    json.loads(content)
    return {f"data/{table.name}": content}
