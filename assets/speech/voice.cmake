# SPDX-License-Identifier: GPL-3.0-or-later
# The game's two voices: the one place that says who speaks which table and how every spoken
# line of the game sounds. How the names are said is in pronunciation.tsv beside this file.

# Who speaks each table (named by its file name without ".tsv").
set(ZW_SPEAKER_OF_olga olga)
set(ZW_SPEAKER_OF_narrations narrator)

# Olga, the hostess: espeak-ng's German voice with the variant "Annie". Of the female variants
# compared (f2, f3, f4, f5, anika, Annie, Alicia, Andrea, Belinda, Linda, Steph, Auntie; same
# lines, same pitch and speed) Annie moves her pitch the most (about 4 semitones of spread
# against 1.3 to 2.6 for the others) with a slight waver in it, where several variants hold each
# syllable on one flat tone: that flat tone is what makes espeak sound like a machine. Pitched a
# little below the variant's default she sounds like a grown-up hostess rather than a child;
# brisk, for her comments must be over before the game moves on.
set(ZW_VOICE_olga de+Annie)
set(ZW_VOICE_PITCH_olga 50)
set(ZW_VOICE_SPEED_olga 165)

# The narrator, who reads the rules of each mini-game before it starts: a man's voice, so that
# the rules are never taken for one of Olga's comments. The male variants (m1 to m8, Michael,
# Mario, Jacky, Lee, Mike, max, paul, iven, rob, robert, gustave, quincy, travis and others)
# were compared on two of the rules texts at the same speed, by the pitch of their voiced
# frames. "Michael" speaks at about 110 Hz, where most men speak, and is among those that move
# their pitch the most (a standard deviation of about 5 semitones on both texts, against 3.3
# for Annie), holding fewer frames on one flat tone than most (about 42 %, Annie 50 %), without
# the rasp, robot's buzz or whisper of some others. At the variant's default pitch and a calm
# pace, for rules are listened to, not overheard.
set(ZW_VOICE_narrator de+Michael)
set(ZW_VOICE_PITCH_narrator 50)
set(ZW_VOICE_SPEED_narrator 160)

# The sox treatment of both voices: headroom first, so that no effect clips on the way; no rumble
# below 90 Hz, a little less boxiness at 250 Hz, a little more presence at 3 kHz, the buzzy top
# of the synthesiser softened, and a small, dry room, so that they speak in a room rather than
# inside the computer; peaks at -1 dBFS, 22050 Hz mono 16 bit. Every line is then brought to the
# loudness that all sounds of the game share (ZW_LOUDNESS in assets/CMakeLists.txt), measured
# as the ear hears it, over the syllables and not the pauses.
set(ZW_VOICE_SOX
    gain -4
    highpass 90
    equalizer 250 1q -2
    equalizer 3200 1.2q +2.5
    treble -4 6500
    reverb 22 60 30 50 8 -9
    gain -n -1
    rate 22050)

# Ogg Vorbis quality (sox's -C, from -1 to 10) of the spoken lines. Speech from espeak-ng has
# little above 8 kHz, and from 1 on the encoder keeps what there is.
set(ZW_VOICE_OGG_QUALITY 1)
