"""Merges the files in texts/ into one dictionary per language, and refuses incomplete or clashing entries."""

import plistlib
import re
from dataclasses import dataclass, field

from pipeline import AssetError
from pipeline.outputs import Output

LANGUAGES = ("en", "es", "de", "fr")
PLACEHOLDER = re.compile(r"%%|%[sd]")


@dataclass
class Entry:
    key: str
    place: str
    texts: dict = field(default_factory=dict)


def outputs(files):
    entries = {}
    for file in files:
        for entry in _parse(file):
            if entry.key in entries:
                raise AssetError(f"{entry.place}: [{entry.key}] is already defined at {entries[entry.key].place}")
            _check(entry)
            entries[entry.key] = entry
    for language in LANGUAGES:
        dictionary = {key: entry.texts[language] for key, entry in entries.items()}
        yield Output(f"idiomas/string_{language}.plist", plistlib.dumps(dictionary))


def _parse(file):
    entries = []
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), start=1):
        line, place = line.strip(), f"{file}:{number}"
        if not line or line.startswith("#"):
            continue
        if line.startswith("[") and line.endswith("]"):
            entries.append(Entry(line[1:-1], place))
            continue
        language, _, value = (part.strip() for part in line.partition("="))
        if not entries or language not in LANGUAGES:
            raise AssetError(f"{place}: expected [key], or one of {', '.join(LANGUAGES)} and '= text' after it")
        if language in entries[-1].texts:
            raise AssetError(f"{place}: [{entries[-1].key}] has two texts for {language}")
        entries[-1].texts[language] = _unquote(value)
    return entries


def _unquote(value):
    if len(value) >= 2 and value[0] == value[-1] == '"':
        value = value[1:-1]
    return value.replace("\\n", "\n")


def _check(entry):
    missing = [language for language in LANGUAGES if not entry.texts.get(language)]
    if missing:
        raise AssetError(f"{entry.place}: [{entry.key}] has no text for {', '.join(missing)}")
    for language, text in entry.texts.items():
        if PLACEHOLDER.findall(text) != PLACEHOLDER.findall(entry.texts["en"]):
            raise AssetError(f"{entry.place}: [{entry.key}] has other placeholders in {language} than in en")
