"""Synthesises the game's sounds: each is a few notes of one voice, mixed by sox and encoded by lame."""

from dataclasses import dataclass

from pipeline.outputs import Output


@dataclass(frozen=True)
class Sound:
    wave: str
    notes: str  # Notes played together are joined by "+"; "-" is a rest.
    step: float  # Seconds from one note to the next.
    ring: float  # Seconds until a note has died away.
    peak: int  # Decibels below full scale.
    brightness: int = 4000  # The low-pass filter's frequency.


SOUNDS = {
    "respuesta_tocada_buena": Sound("sine", "E5 B5+B4", step=0.09, ring=0.7, peak=9),
    "respuesta_tocada_mala": Sound("triangle", "Eb4+Eb3 A3+A2", step=0.16, ring=0.7, peak=9, brightness=1200),
    "estrella_ganada": Sound("sine", "G5 B5 D6 G6 D6 G6 B6+G5", step=0.06, ring=0.9, peak=10),
    "partida_ganada": Sound("triangle", "G4 C5 E5 G5+C4 - E5 G5+C6+E5+C4", step=0.13, ring=1.5, peak=7),
    "tirar_dado": Sound("triangle", "A4+D6 - F4+B5 - - B4+E6 - G4+C6 A4+D6 F4+B5", step=0.04, ring=0.07, peak=10),
    "mostrar_respuestas": Sound("sine", "C5 D5 E5 G5", step=0.06, ring=0.16, peak=15),
    "musica": Sound(
        "triangle",
        "C3+E4 G4 C5 G4 A2+E4 A4 C5 A4 F3+F4 A4 C5 D5 G3+B4 G4 D4 G4 "
        "C3+E4 G4 C5 E5 A2+C5 A4 E4 A4 F3+A4 C5 G3+B4 D5 C3+E4+C5",
        step=0.32,
        ring=2.2,
        peak=16,
        brightness=1500,
    ),
}


def outputs():
    for name, sound in SOUNDS.items():
        encode = "lame --quiet -r -s 44.1 -m m -b 96 - -"
        yield Output(f"sonido/{name}.mp3", b"", (tuple(_synthesise(sound).split()), tuple(encode.split())))


def _synthesise(sound):
    """Every note gets a channel of its own, which is faded, delayed to the note's beat and mixed down."""
    beats = enumerate(sound.notes.split())
    notes = [(beat, note) for beat, chord in beats if chord != "-" for note in chord.split("+")]
    voices = " ".join(f"{sound.wave} {note}" for _, note in notes)
    delays = " ".join(f"{beat * sound.step:.3f}" for beat, _ in notes)
    attack = 0.004
    return (
        f"sox -R -r 44100 -c {len(notes)} -n -t raw -e signed -b 16 -L -c 1 - synth {sound.ring} {voices} gain -6 "
        f"fade t {attack} fade l 0 {sound.ring} {sound.ring - attack:.3f} delay {delays} remix - "
        f"lowpass {sound.brightness} norm -{sound.peak}"
    )
