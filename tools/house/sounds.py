"""The house's sounds: the clip catalogue the scene draws on (assets/audio/house.json, written by
build.py), the player of one-off sounds named "SoundEffects", carried at the player's ear, the
holders the day and the other players use, grouped as "Sounds", and the two holders beside them
that the menus already knew (the house's own bed of sound with the button click, and the night).

Each place has one bed of ambience, faded by whatever moves the player between places: the
house's (SoundHolder, which the day raises and the end of a day lowers), the garden's and the
cellar's. The night is heard everywhere, up outside and a murmur indoors.

Each clip is (length in seconds, kind). The kind tells the desktop's synthesiser what to make
when no recording is shipped."""

from kit import box, obj

CLIPS = {
    # The one-off sounds of the game's sound-effect player.
    "capture-sting": (2.5, "sting"),
    "capture-nightmare-scream": (2.2, "scream"),
    "exit-door-unbolt": (3.0, "door"),
    "player-hit-thud": (0.5, "thud"),
    "crouch-cloth": (0.35, "step"),
    "stand-cloth": (0.4, "step"),
    "bed-crawl-under": (0.9, "creak"),
    "bed-crawl-out": (0.9, "creak"),
    "manikin-creak": (1.2, "creak"),
    "crossbow-shot": (0.6, "shot"),
    "crossbow-load-click": (0.4, "click"),
    "coffin-lid-close": (1.0, "lid"),
    "coffin-lid-open": (1.0, "lid"),
    "land-thud": (0.5, "thud"),
    "land-bedroom-thud": (0.6, "thud"),
    "floor-break-crash": (1.6, "crash"),
    "picture-piece-click": (0.4, "click"),
    "shotgun-shot": (1.2, "shot"),
    "car-door-close": (0.7, "slam"),
    "car-door-open": (0.7, "door"),
    "car-engine-start": (1.6, "engine crank hum"),
    "car-bonnet-open": (1.0, "creak"),
    "car-bonnet-shut": (0.6, "slam"),
    "car-boot-open": (1.0, "creak"),
    "car-boot-shut": (0.6, "slam"),
    "car-engine-running": (6.0, "engine hum"),
    "car-engine-stop": (1.0, "engine stop thud"),
    "shotgun-load-click": (0.5, "click"),
    "shotgun-empty-click": (0.3, "click"),
    "shotgun-loaded-click": (0.4, "click"),
    "remote-click": (0.2, "click"),
    # The day's opening, the music and the beds.
    "day-title-sting": (3.0, "sting"),
    "bed-getting-up-creak": (4.0, "creak"),
    "house-music": (120.0, "music"),
    "nightmare-music": (110.0, "music"),
    "hunt-music": (60.0, "chase"),
    "teddy-music-box": (30.0, "teddy"),
    "bed-capture-scream": (2.0, "scream"),
    "ice-break-crack": (1.0, "break"),
    "pepper-spray-hiss": (2.0, "noise"),
    "fall-wind-rush": (3.0, "wind"),
    "wendra-laugh": (2.4, "laugh"),
    "wendra-mumble": (3.0, "mumble"),
    # Ambience beds that fade rather than start and stop.
    "house-room-tone": (40.0, "room"),
    "garden-night-wind": (40.0, "wind"),
    "cellar-drone": (40.0, "drone"),
    "forest-night-rustle": (30.0, "forest"),
    # Doors, drawers and cupboards, for their door components. Each kind is what the captions
    # name and the desktop's synthesiser makes: a door's rattle or its closing are doors too.
    "door-open-creak": (1.0, "door"),
    "door-close-thud": (0.8, "door"),
    "door-locked-rattle": (0.8, "door"),
    "door-key-turn-open": (1.0, "door"),
    "smalldoor-open-creak": (0.9, "door"),
    "smalldoor-close": (0.7, "slam"),
    "backdoor-bolt-rattle": (0.9, "door"),
    "drawer-slide-out": (0.5, "drawer creak"),
    "drawer-slide-in": (0.5, "drawer creak"),
    "cupboard-door-creak": (0.5, "door"),
    "fridge-door-suck": (0.6, "door"),
    "glass-cabinet-door": (0.7, "door"),
    "wardrobe-door-creak": (0.9, "door"),
    "wardrobe-door-shut": (0.7, "door"),
    "locker-door-open": (0.7, "door"),
    "locker-door-shut": (0.6, "slam"),
    "garage-door-rumble": (3.0, "door"),
    "prison-door-creak": (1.2, "door"),
    "prison-door-clang": (1.2, "slam"),
    "prison-door-rattle": (0.8, "door"),
    "camera-alarm-beep": (0.3, "click"),
    "sliding-door-grind": (2.0, "door"),
    "camera-alarm-siren": (2.0, "sting"),
    "creaking-floorboard": (0.9, "creak"),
    # Footsteps: plain floors, the same in nightmare mode, gravel, water.
    "step-wood-1": (0.35, "step"),
    "step-wood-2": (0.35, "step"),
    "step-wood-3": (0.35, "step"),
    "step-sticky-1": (0.4, "sticky"),
    "step-sticky-2": (0.4, "sticky"),
    "step-gravel-1": (0.4, "gravel"),
    "step-gravel-2": (0.4, "gravel"),
    "step-water-1": (0.45, "water"),
    "step-water-2": (0.45, "water"),
    # Picking things up.
    "pickup-object": (0.3, "click"),
    "pickup-key": (0.35, "click"),
    "pickup-crossbow": (0.5, "click"),
    "pickup-teddy": (0.6, "teddy"),
    "pickup-petrol-can": (0.6, "splash"),
}

EFFECTS = {
    "PCaught": "capture-sting", "PCaughtNightmare": "capture-nightmare-scream", "exitDoorOpen": "exit-door-unbolt",
    "playerHit": "player-hit-thud", "hukaSig": "crouch-cloth", "stand": "stand-cloth", "bedNer": "bed-crawl-under",
    "bedUpp": "bed-crawl-out", "manakin": "manikin-creak", "crossbowShoot": "crossbow-shot",
    "crossbowLoad": "crossbow-load-click", "inCoffin": "coffin-lid-close", "OutCoffin": "coffin-lid-open",
    "landSound": "land-thud", "landBRSound": "land-bedroom-thud", "fallFloor": "floor-break-crash",
    "placeTavelbit": "picture-piece-click", "gunShot": "shotgun-shot", "inCar": "car-door-close",
    "outCar": "car-door-open", "shotgunLoad": "shotgun-load-click", "shotgunEmpty": "shotgun-empty-click",
    "pickUpLoaded": "shotgun-loaded-click", "remoteSound": "remote-click",
}


def source(clip=None, loop=False, volume=None, play=False, spatial=0.0):
    s = {}
    if clip:
        s["clip"] = clip
    if loop:
        s["loop"] = True
    if volume is not None:
        s["volume"] = volume
    if play:
        s["playOnAwake"] = True
    if spatial:
        s["spatialBlend"] = spatial
    return s


def ambience(name, clip, background=None):
    """A bed of sound that plays from the start, silent until something fades it up."""
    return obj(name, comps={"AudioSource": source(clip, loop=True, volume=0, play=True),
                            "backgroundSound": background or {}})


def sound_effects(reg, beds):
    """The holders of the day's, the music's and the falls' sounds, and the beds of the places
    outside the house. The group stands at the scene's origin: the holders that sound from a
    place (the getting up, the beds' catches) stand where that place is."""
    holders = [
        obj("PlayerInBedSounds", comps={"AudioSource": source(),
                                        "SoundEffectsPlayerInBed": {"startText": "day-title-sting"}}),
        # The house's music, which a hunt fades away and brings back to 0.3.
        obj("MusicHolder", active=False, comps={
            "AudioSource": source("house-music", loop=True, volume=0.3),
            "PlayMusic": {"screenSound": "house-music", "volume": 0.3},
            "fadeMusic": {"Music": "house-music", "volume": 0.3, "playMusic": True, "musicOn": True},
            "stopMusik": {}}),
        obj("MusicHolderNightmare", active=False, comps={
            "AudioSource": source("nightmare-music", loop=True, volume=0.4),
            "PlayMusic": {"screenSound": "nightmare-music", "volume": 0.4},
            "stopMusik": {}}),
        obj("kliverUrBedLjud", active=False, pos=beds[0], comps={
            "AudioSource": source("bed-getting-up-creak", play=True, volume=0.8, spatial=1.0)}),
        obj("HuntMusic", comps={"AudioSource": source("hunt-music", loop=True, volume=0)}),
        obj("TeddyMusic", comps={"AudioSource": source("teddy-music-box", loop=True, volume=0),
                                 "fadeUpDownTeddyMusic": {}}),
        obj("IceBreakSound", comps={"AudioSource": source(), "deactivateIceBreakSound": {"iceBreak": "ice-break-crack"}}),
        obj("SpraySound", active=False, comps={"AudioSource": source("pepper-spray-hiss", loop=True, play=True)}),
        # The wind of a fall: silent until a fall starts, faded up while it lasts.
        obj("FallSound", comps={"AudioSource": source("fall-wind-rush", volume=0),
                                "playerFallingSound": {"fallWindSound": "fall-wind-rush"}}),
        ambience("GardenAmbience", "garden-night-wind"),
        # The cellar's, and the well's shaft's: both are stone under the lawn, and with one bed
        # for the two the end of a day puts back every place the player can be taken from.
        ambience("CellarAmbience", "cellar-drone"),
        # The forest beyond the backyard's hedge, heard from where it stands for a while after
        # the player walks towards it.
        obj("ForestAmbience", active=False, pos=(17.5, 3.0, 43.0), comps={
            "AudioSource": {**source("forest-night-rustle", loop=True, volume=0.5, play=True, spatial=1.0),
                            "minDistance": 6, "maxDistance": 30}}),
    ]
    for i, p in enumerate(beds, start=1):
        holders.append(obj(f"BedSounds{i}", pos=p, comps={
            "AudioSource": source(spatial=1.0), "soundEffectsBeds": {"PCaught": "bed-capture-scream"}}))
    for h in holders:
        reg.path(h["name"], f"Sounds/{h['name']}")
    reg.path("ambience.house", "SoundHolder")
    reg.path("ambience.garden", "Sounds/GardenAmbience")
    reg.path("ambience.cellar", "Sounds/CellarAmbience")
    reg.path("ambience.forest", "Sounds/ForestAmbience")
    reg.path("SoundEffects", f"{reg['Main Camera']}/SoundEffects")
    return obj("Sounds", children=holders)


def player_sounds():
    """The one-off sounds: the player's own (crouching, landing, the blows), what they work
    (the guns, the car's doors, the picture's pieces) and the capture. They start at the
    player's ear, which carries this, so each is heard where the player is."""
    return obj("SoundEffects", comps={"soundEffects": dict(EFFECTS)})


def menu_holders(reg):
    """The holders the menus and the pause menu already wire by these names: the house's bed
    and the night."""
    reg.path("SoundHolder", "SoundHolder")
    reg.path("NightAmbience", "NightAmbience")
    return [
        ambience("SoundHolder", "house-room-tone", {"knappLjud": "pause-click"}),
        obj("NightAmbience", comps={"AudioSource": source("night-crickets", loop=True, volume=0, play=True),
                                    "FadeNightSound": {"nightSound": "night-crickets", "volume": 0.4}}),
    ]


def wendra_voice():
    """Her voice comes from her: a holder under her object."""
    return obj("WendraSounds", pos=(0, 1.5, 0), comps={"AudioSource": source("wendra-laugh", spatial=1.0)})


def catalogue():
    out = {}
    for name in sorted(CLIPS):
        length, kind = CLIPS[name]
        out[name] = {"length": length, "kind": kind}
    return out
