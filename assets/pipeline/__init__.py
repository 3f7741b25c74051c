"""Turns the sources in this folder into the files that the game loads."""


class AssetError(Exception):
    """A fault in the sources, worded for whoever edits them."""
