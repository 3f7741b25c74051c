"""Keeps a folder in step with a list of outputs, making only those whose recipe has changed."""

import hashlib
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass

from pipeline import AssetError

MANIFEST = ".manifest.json"


@dataclass(frozen=True)
class Output:
    """The file at `path` holds `source` after it has been piped through each of `commands`."""

    path: str
    source: bytes
    commands: tuple = ()

    def digest(self):
        return hashlib.sha256(repr(self.commands).encode() + self.source).hexdigest()

    def content(self):
        data = self.source
        for command in self.commands:
            result = subprocess.run(command, input=data, capture_output=True, check=False)
            if result.returncode != 0:
                raise AssetError(f"{self.path}: {command[0]}: {result.stderr.decode(errors='replace').strip()}")
            data = result.stdout
        return data


def update(folder, outputs):
    """Writes the outputs that changed and deletes those no longer listed. Returns the paths written."""
    before = _read_manifest(folder)
    wanted = {output.path: output.digest() for output in outputs}
    changed = [o for o in outputs if before.get(o.path) != wanted[o.path] or not (folder / o.path).exists()]

    # Everything is made before anything is written, so a faulty source leaves the folder as it was.
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        contents = list(pool.map(Output.content, changed))
    for output, content in zip(changed, contents):
        _write(folder / output.path, content)
    for path in before.keys() - wanted.keys():
        (folder / path).unlink(missing_ok=True)
    _write(folder / MANIFEST, json.dumps(wanted, indent=0).encode())
    return [output.path for output in changed]


def _read_manifest(folder):
    try:
        return json.loads((folder / MANIFEST).read_bytes())
    except (FileNotFoundError, ValueError):
        return {}


def _write(file, content):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(content)
