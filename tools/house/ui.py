"""The game scene's interface: the controls of play (the movement stick as the older screen
textures the day's start fades, the look area, crouch, hand, door and drop buttons, the centre
ring and dot, the hide buttons of the beds), the pause menu with its option button, the hint
texts, the day titles and messages, the screen the opening fades away and, on top of all, the
black screen the way back to the menu shows.

Everything the opening brings in later starts hidden: the stick, crouch and centre dot. The
option button is there from the first frame, over the opening's black and its title with the menu
it opens, so the game can be paused while the day begins as after."""

from kit import obj

CANVAS = "Canvas"

# What the player is told. Need texts name what a lock or machine wants; name texts name what
# the player looks at.
NEED_TEXTS = [
    ("NeedShotgunText", "A shell is no use without a gun to put it in."),
    ("NeedhangLockKeyText", "The padlock wants its key."),
    ("NeedpadlockCodeText", "Four dials. Somebody must have written the numbers down."),
    ("NeedhammerText", "Nailed fast. A hammer would pull these."),
    ("NeedsafeKeyText", "The safe has a small brass keyhole."),
    ("NeedAvbitarTongText", "Live wire. Something with insulated jaws could cut it."),
    ("NeedHusnyckelText", "The front door needs the house key."),
    ("NeedCrossbowText", "A dart on its own won't fly."),
    ("NeedweaponKeyText", "The gun cabinet is locked."),
    ("NeedscrewdriverText", "Screwed tight. A screwdriver would do it."),
    ("NeedbatteryText", "The lock has no power. It takes a battery."),
    ("NeedplayhouseKeyText", "A little painted padlock, a little key."),
    ("cutThingsHereText", "The blade would cut something placed here."),
    ("NeedWinchhandleText", "The winch has no handle."),
    ("NeedFindSwitchText", "The motor hums. Somewhere there is a switch for it."),
    ("missinTavelbitarText", "The picture is missing pieces."),
    ("NeedcarKeyText", "It needs the car key."),
    ("NeedCarBatteryText", "There is no battery under the bonnet."),
    ("NeedSparkPlugText", "A spark plug is missing."),
    ("emptyPlateText", "An empty plate."),
    ("emptyBowlText", "The bowl is empty."),
    ("NeedEnginePartText", "A part of the engine is missing."),
    ("NeedWrenchText", "The bolts need a wrench."),
    ("NeedGasolineText", "The tank is dry."),
    ("NeedSpecialKeyText", "An odd lock, for an odd key."),
    ("NeedRemoteControlText", "It answers to a remote control."),
    ("CantopenDoorYetText", "It will not open. Something still holds it shut."),
    ("SomethingMissingHereText", "Something is missing here."),
    ("somethingInsideMelonText", "Something rattles inside the melon."),
    ("ShotgunLoadedText", "The gun is already loaded."),
    ("MaybePutSomethingHereText", "There is a gap here. Something might fit."),
    ("MaybeUsePlanksText", "A plank might bridge this."),
]

NAME_TEXTS = [
    ("hangLockKeyText", "Padlock key"), ("padlockCodeText", "A note with numbers"), ("hammerText", "Hammer"),
    ("safeKeyText", "Safe key"), ("AvbitarTongText", "Wire cutter"), ("HusnyckelText", "House key"),
    ("CrossbowText", "Crossbow"), ("TranquilizerDartText", "Sleeping dart"), ("weaponKeyText", "Gun cabinet key"),
    ("screwdriverText", "Screwdriver"), ("plankText", "Plank"), ("batteryText", "Battery"),
    ("tavelbitText", "A piece of a picture"), ("playhouseKeyText", "Playhouse key"), ("melonText", "Melon"),
    ("teddyText", "Teddy bear"), ("cogwheelText", "Cogwheel"), ("winchhandleText", "Winch handle"),
    ("PartOfShotgunText", "Part of a shotgun"), ("ShotgunText", "Shotgun"), ("AmmoText", "Shotgun shell"),
    ("carKeyText", "Car key"), ("EnginePartText", "Engine part"), ("SparkPlugText", "Spark plug"),
    ("GasolineCanText", "Petrol can"), ("CarBatteryText", "Car battery"), ("WrenchText", "Wrench"),
    ("MeatText", "Raw meat"), ("specialKeyText", "A strange key"), ("bookText", "Old book"),
    ("peppersprayText", "Pepper spray"), ("RemoteControlText", "Remote control"), ("BirdSeedText", "Bird seed"),
    ("freezeTrapText", "Freeze trap"),
]

# The hide toggle of each bed's button; hiding.py wires them to their beds.
HIDE_TOGGLES = ["bedButton", "bedButton2", "bedButton3"]

DAYS = [
    ("day1", "The first day"), ("day2", "The second day"), ("day3", "The third day"), ("day4", "The fourth day"),
    ("day5", "The fifth day"), ("day6", "The sixth day"), ("day5LastDay", "The last day"),
]

INK = [0.93, 0.89, 0.8, 1]


def rect(anchor, size, anchor_max=None, pivot=None, at=None):
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    if at:
        r["anchoredPosition"] = list(at)
    return r


def hint_wiring(reg):
    """The need and name texts by their field names: the inventory hides them, the hand shows them."""
    return {name: reg[f"ui.{name}"] for name, _ in NEED_TEXTS + NAME_TEXTS}


def full():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def button(name, anchor, size, sprite, active=False, extra=None, tint=(0.86, 0.8, 0.7, 0.82)):
    comps = {"RectTransform": rect(anchor, size), "Image": {"sprite": sprite, "color": list(tint)}, "Button": {}}
    if extra:
        comps.update(extra)
    return obj(name, active=active, comps=comps)


def text(name, anchor, size, words, font=26, active=False, color=None, anchor_max=None):
    # Two lines at most, smaller rather than spilling out of the box.
    return obj(name, active=active, comps={
        "RectTransform": rect(anchor, size, anchor_max=anchor_max),
        "Text": {"text": words, "fontSize": font, "alignment": "middleCenter", "color": color or INK,
                 "bestFit": True, "minFontSize": max(12, font // 2)}})


def stick():
    # Both the ring and the knob start clear: the opening fades the knob in and then sets both
    # to half. The stick component lays them out for the screen when it starts.
    r = [115, 94, 166, 166]
    return obj("JoystickParent", active=False, children=[
        obj("JoystickRing", comps={"ScreenTexture": {"texture": "joystickRing", "color": [0.8, 0.76, 0.7, 0], "rect": r}}),
        obj("Joystick", comps={
            "ScreenTexture": {"texture": "joystickKnob", "color": [0.85, 0.8, 0.72, 0], "rect": r},
            "Joystick": {"deadZone": [0.1, 0.1], "normalize": True,
                         "joystickRing": f"{CANVAS}/JoystickParent/JoystickRing"}}),
    ])


def hints():
    # Between the stick on the left and the buttons on the right, under the aim and above the
    # hide buttons: the hand's and the door's buttons show while these do.
    need = [text(n, (0.24, 0.29), (0, 72), w, 28, anchor_max=(0.66, 0.29)) for n, w in NEED_TEXTS]
    names = [text(n, (0.24, 0.41), (0, 40), w, 24, color=[0.85, 0.82, 0.75, 1], anchor_max=(0.66, 0.41))
             for n, w in NAME_TEXTS]
    return obj("Hints", children=[obj("NeedTexts", children=need), obj("NameTexts", children=names)])


def messages(with_day):
    extra_day = {"RectTransform": rect((0.5, 0.78), (900, 70))}
    if with_day:
        extra_day["WendraGoneText"] = {"text": f"{CANVAS}/Messages/playerGetExtraDay/Message"}
    return obj("Messages", children=[
        # The holder stays shown so its message component runs; the message's image is what it
        # switches on for a few seconds when the picture is whole.
        obj("playerGetExtraDay", comps=extra_day, children=[
            obj("Message", comps={
                "RectTransform": full(),
                "Image": {"sprite": "message-panel", "color": [0.05, 0.03, 0.03, 0.78], "enabled": False},
                "Text": {"text": "The picture is whole again. You have earned one more day.", "fontSize": 30,
                         "alignment": "middleCenter", "color": INK, "enabled": False, "bestFit": True,
                         "minFontSize": 16}}),
        ]),
        # The second morning's warning; it takes itself away a few seconds after it shows.
        obj("haveToLeaveText", active=False, comps={
            "RectTransform": rect((0.5, 0.78), (1000, 70)),
            "Image": {"sprite": "message-panel", "color": [0.05, 0.04, 0.04, 0.7]},
            "Text": {"text": "You have to get out of this house.", "fontSize": 28, "alignment": "middleCenter",
                     "color": INK, "bestFit": True, "minFontSize": 16},
            "DestroyText": {}}),
        obj("WendraMessage", active=False, comps={
            "RectTransform": rect((0.5, 0.78), (1000, 70)),
            "Image": {"sprite": "message-panel", "color": [0.05, 0.04, 0.04, 0.7]},
            "Text": {"text": "Practice: nobody walks these halls tonight. Learn the way out.", "fontSize": 28,
                     "alignment": "middleCenter", "color": INK, "bestFit": True, "minFontSize": 16}}),
    ])


def day_titles():
    out = []
    for field, words in DAYS:
        # The title's picture is what the day's fades work on; its words are written on it and
        # fade with it.
        out.append(obj(f"{field}Text", comps={"RectTransform": rect((0.5, 0.56), (1000, 220))}, children=[
            obj(field, comps={"RectTransform": full(),
                              "Image": {"sprite": "title-blood-smear", "color": [0.42, 0.04, 0.03, 0]}}, children=[
                obj("Label", comps={"RectTransform": full(),
                                    "Text": {"text": words, "fontSize": 72, "alignment": "middleCenter",
                                             "color": INK, "fadeWithImage": True, "wrap": False, "bestFit": True,
                                             "minFontSize": 36}}),
            ]),
        ]))
    return obj("DayTitles", children=out)


def pause_menu(reg):
    c = CANVAS
    # Music on or off for the rest of the game, whichever of the two musics this night plays.
    music = [reg["MusicHolder"], reg["MusicHolderNightmare"]]
    return obj("OptionMenu", prefab="InGameOptionMenu", patch={
        "MusicOnButton": {"components": {"Button": {"onClick": [f"{m} -> stopMusik.turnOn" for m in music]}}},
        "MusicOffButton": {"components": {"Button": {"onClick": [f"{m} -> stopMusik.turnOff" for m in music]}}},
        "SensitivitySlider": {"components": {"SensitivitySlider": {"savedValue": "SensitivityHolder"}}},
        "ResumeButton": {"components": {"closeOptionMenuIG": {
            "gameController": "GameController", "optionButton": f"{c}/OptionButton",
            "joystick": f"{c}/JoystickParent", "crouchButton": f"{c}/CrouchButtonParent",
            "bedButtons": f"{c}/AllBedButtons", "savedValue": "SensitivityHolder", "soundHolder": "SoundHolder",
            "carControls": f"{c}/CarControls", "diffButtons": f"{c}/DiffButtons"}}},
        "MainMenuButton": {"components": {"BackToMenu": {
            "savedValue": "SensitivityHolder", "soundHolder": "SoundHolder", "gameController": "GameController"}}}})


def build(reg, with_day=True):
    c = CANVAS
    option = button("OptionButton", (0.95, 0.92), (72, 72), "icon-pause-cog", active=True, extra={
        "Button": {"onClick": [f"{c}/OptionButton -> clickOptionButtonIG.TaskOnClick"]},
        "clickOptionButtonIG": {"optionMenu": f"{c}/OptionMenu", "optionButton": f"{c}/OptionButton",
                                "joystick": f"{c}/JoystickParent", "crouchButton": f"{c}/CrouchButtonParent",
                                "bedButtons": f"{c}/AllBedButtons", "soundHolder": "SoundHolder",
                                "carControls": f"{c}/CarControls", "diffButtons": f"{c}/DiffButtons",
                                "btn1": f"{c}/OptionButton"}})
    children = [
        # From the fourth morning on, the whole view is tinged with blood, under the controls.
        obj("bloodscreenDay4", active=False, comps={
            "RectTransform": full(), "Image": {"sprite": "", "color": [0.5, 0.0, 0.0, 0.22]}}),
        # The right part of the screen, where a dragging finger looks about; it draws nothing.
        obj("LookArea", comps={"RectTransform": {"anchorMin": [0.4, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}),
        stick(),
        obj("CrouchButtonParent", active=False, comps={"RectTransform": rect((0.94, 0.14), (110, 110))}, children=[
            button("PlayerHukarSigButton", (0.5, 0.5), (110, 110), "icon-crouch", active=True, extra={
                # The crouch listens to its own button's clicks: an onClick to it as well would
                # crouch and stand again on the same tap.
                "Button": {},
                "playerCrawl": {
                    "player": "Player", "playerHead": "Player/CameraShakeAnim", "wendraParent": "WendraParent",
                    "wendra": "WendraParent", "soundHolder": reg["SoundEffects"],
                    # The button shows what a tap does: crouch while standing, stand while crouched.
                    "standTexture": "icon-crouch", "crouchTexture": "icon-stand",
                    "button": f"{c}/CrouchButtonParent/PlayerHukarSigButton",
                    "btn1": f"{c}/CrouchButtonParent/PlayerHukarSigButton"}}),
        ]),
        button("pickUpButton", (0.84, 0.3), (120, 120), "icon-hand", extra={
            "SeeObjects": {"handHolder": reg["PickUpRay"], "btn1": f"{c}/pickUpButton"}}),
        button("openDoorButton", (0.72, 0.3), (120, 120), "icon-door", extra={"pressOpenDoor": {
            "doorScriptHolder": reg["DoorRay"], "btn1": f"{c}/openDoorButton"}}),
        button("dropObjectButton", (0.84, 0.52), (100, 100), "icon-drop-down", extra={
            "dropObjects": {"gameController": "GameController", "btn1": f"{c}/dropObjectButton"}}),
        obj("mittenRing", active=False, comps={"RectTransform": rect((0.5, 0.5), (46, 46)),
                                               "Image": {"sprite": "aim-ring", "color": [0.9, 0.86, 0.78, 0.7]}}),
        obj("mittPrick", active=False, comps={"RectTransform": rect((0.5, 0.5), (8, 8)),
                                              "Image": {"sprite": "aim-dot", "color": [0.9, 0.86, 0.78, 0.8]}}),
        # The hide buttons, one a bed: the parent stays shown, each button shows while the player
        # stands by its bed.
        obj("AllBedButtons", comps={"RectTransform": rect((0.5, 0.17), (300, 100))}, children=[
            button(f"bedButton{i}", (0.5, 0.5), (280, 90), "icon-hide-bed", extra={HIDE_TOGGLES[i - 1]: {}})
            for i in (1, 2, 3)]),
        # The car's own controls, shown while the player sits in the car: the key in front, the
        # pedals once the engine runs.
        obj("CarControls", active=False, comps={"RectTransform": rect((0.5, 0.15), (600, 120))}),
        # The controls that come with what the player carries: fire, spray, the remote.
        obj("DiffButtons", comps={"RectTransform": rect((0.72, 0.56), (110, 220))}, children=[
            button("shootButton", (0.5, 0.75), (100, 100), "icon-shoot-circle"),
            button("arrowButton", (0.5, 0.75), (100, 100), "icon-shoot-arrow"),
            button("sprayButton", (0.5, 0.25), (100, 100), "icon-spray-circle", extra={
                "sprayPepper": {"soundHolder": reg["SpraySound"], "btn1": f"{c}/DiffButtons/sprayButton"}}),
            button("useRemoteButton", (0.5, 0.25), (100, 100), "icon-remote-circle"),
        ]),
        # Frost over the view while a freeze trap holds the player. It is drawn opaque and the
        # freeze clears its alpha when the scene starts, then fades it in and out.
        obj("FreezeScreen", comps={"RectTransform": full(),
                                   "Image": {"sprite": "frost", "color": [0.78, 0.88, 0.96, 1]}}),
        hints(),
        messages(with_day),
        # The opening starts on black and fades it away as the player gets up.
        obj("FadeScreen", comps={"RectTransform": full(), "Image": {"sprite": "", "color": [0, 0, 0, 1]}}),
        day_titles(),
        option,
        pause_menu(reg),
        # Shown, opaque, on the way back to the menu.
        obj("BlackScreen", active=False, comps={"RectTransform": full(),
                                                "Image": {"sprite": "", "color": [0, 0, 0, 1]}}),
    ]
    for name in ("JoystickParent", "CrouchButtonParent", "OptionButton", "pickUpButton", "openDoorButton",
                 "dropObjectButton", "mittenRing", "mittPrick", "AllBedButtons", "FadeScreen", "FreezeScreen", "BlackScreen",
                 "OptionMenu", "LookArea", "DiffButtons"):
        reg.path(f"ui.{name}", f"{c}/{name}")
    reg.path("ui.PlayerHukarSigButton", f"{c}/CrouchButtonParent/PlayerHukarSigButton")
    for i in (1, 2, 3):
        reg.path(f"ui.bedButton{i}", f"{c}/AllBedButtons/bedButton{i}")
    for name in ("shootButton", "arrowButton", "sprayButton", "useRemoteButton"):
        reg.path(f"ui.{name}", f"{c}/DiffButtons/{name}")
    for name, _ in NEED_TEXTS:
        reg.path(f"ui.{name}", f"{c}/Hints/NeedTexts/{name}")
    for name, _ in NAME_TEXTS:
        reg.path(f"ui.{name}", f"{c}/Hints/NameTexts/{name}")
    # Laid out for a 1280x720 screen and scaled to the screen as a whole, the shorter side
    # deciding: every control keeps its size against the others on a small phone and a long one.
    return obj(c, comps={"CanvasScaler": {"uiScaleMode": "scaleWithScreenSize", "referenceResolution": [1280, 720],
                                          "screenMatchMode": "shrink"}}, children=children)
