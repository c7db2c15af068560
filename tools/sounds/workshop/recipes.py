"""Finds and reads the recipe files."""

from dataclasses import dataclass
from pathlib import Path

import yaml

from .audio import SoundError


@dataclass
class Recipe:
    name: str
    file: Path
    fields: dict

    @property
    def output(self):
        return self.file.with_name(f"{self.name}.ogg")


def load_all(content):
    """Every recipe under `content`. Names that start with a dot only hold YAML anchors for the others."""
    recipes = {}
    for file in sorted(content.rglob("*.recipe")):
        try:
            entries = yaml.safe_load(file.read_text(encoding="utf-8")) or {}
        except yaml.YAMLError as error:
            raise SoundError(f"{file}: {error}") from error
        for name, fields in entries.items():
            if str(name).startswith("."):
                continue
            recipe = Recipe(str(name), file, fields)
            # The game looks sounds up without regard to case.
            first = recipes.setdefault((file.parent, recipe.name.lower()), recipe)
            if first is not recipe:
                raise SoundError(f"{file}: '{name}' is already made by {first.file.name}")
    return list(recipes.values())
