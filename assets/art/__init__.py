"""What every picture is drawn with: the palette and the kit of templates."""
