# SPDX-License-Identifier: GPL-3.0-or-later
# Olga's voice: the one place that says how every spoken line of the game sounds.
#
# espeak-ng's German voice with the variant "Annie". Of the female variants compared (f2, f3,
# f4, f5, anika, Annie, Alicia, Andrea, Belinda, Linda, Steph, Auntie; same lines, same pitch
# and speed) Annie moves her pitch the most (about 4 semitones of spread against 1.3 to 2.6 for
# the others) with a slight waver in it, where several variants hold each syllable on one flat
# tone: that flat tone is what makes espeak sound like a machine. Pitched a little below the
# variant's default she sounds like a grown-up hostess rather than a child; brisk for the
# comments, which must be over before the game moves on, calmer for the rules.
set(ZW_VOICE de+Annie)
set(ZW_VOICE_PITCH 50)
set(ZW_VOICE_SPEED 165)
set(ZW_VOICE_SPEED_NARRATION 160)

# The sox treatment: headroom first, so that no effect clips on the way; no rumble below 90 Hz,
# a little less boxiness at 250 Hz, a little more presence at 3 kHz, the buzzy top of the
# synthesiser softened, and a small, dry room, so that she speaks in a room rather than inside
# the computer. Normalised to -1 dBFS; 22050 Hz mono 16 bit as the game plays it.
set(ZW_VOICE_SOX
    gain -4
    highpass 90
    equalizer 250 1q -2
    equalizer 3200 1.2q +2.5
    treble -4 6500
    reverb 22 60 30 50 8 -9
    gain -n -1
    rate 22050)

# Words espeak-ng says wrongly, and how to spell them so that it says them right. Applied to
# every line before it is spoken; the tables keep the proper spelling.
set(ZW_VOICE_RESPELL
    "Coins=Keuns"
    "Pokerface=Pohkerfehs"
    "Prost=Prohst"
    "Nachschub=Naachschub")
