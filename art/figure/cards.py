"""The cards of the day chooser, and the sheet of all ten for the documentation."""

import picture

from .canvas import document, lettering, soft_shadow
from .exercises import EXERCISES

WIDTH, HEIGHT = 290, 400
# No red among them: she has to stand out.
COLOURS = ("teal", "sun", "violet", "water", "leaf")
# Lying down she is low, so her floor is raised to bring her nearer to the middle.
FLOOR, MAT_FLOOR = 314, 294
ROOM_WIDTH, ROOM_HEIGHT = 234, 284
LARGEST_SCALE = 0.66
# Drawn at half size, she needs heavier ink to match the card.
INK_WEIGHT = 3
WINDOW = 'x="17" y="15" width="256" height="317" rx="24"'


def figure(exercise, floor):
    pose = exercise.poses()[exercise.card_frame]._replace(grin=1)
    sketch = exercise.view(pose, exercise.hand, INK_WEIGHT).draw()
    left, top, right, _ = sketch.bounds()
    scale = min(ROOM_WIDTH / (right - left), ROOM_HEIGHT / -top, LARGEST_SCALE)
    return sketch.placed(complex(WIDTH / 2 - scale * (left + right) / 2, floor), scale=scale).svg()


def sparkle(x, y, size):
    return (f'<path transform="translate({x} {y}) scale({size})" fill="var(--white)" '
            'd="M0 -1 Q.14 -.14 1 0 Q.14 .14 0 1 Q-.14 .14 -1 0 Q-.14 -.14 0 -1"/>')


def mat(light, shade):
    outline = "M31 274 H259 L266 306 V312 H24 V306Z"
    return (f'<path d="{outline}" fill="{shade}" stroke="var(--ink)" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M32 275 H258 L264.8 306 H25.2Z" fill="{light}"/>')


def card(day):
    exercise = EXERCISES[day - 1]
    colour = COLOURS[(day - 1) % len(COLOURS)]
    light, shade = f"var(--{colour})", f"var(--{colour}-shade)"
    floor = MAT_FLOOR if exercise.on_mat else FLOOR
    horizon = floor - (36 if exercise.on_mat else 24)
    rays = "".join(f'<path d="M0 0 L-34 -260 H34Z" transform="translate(145 180) rotate({angle})"/>'
                   for angle in range(0, 360, 30))
    return f'''
        <clipPath id="window"><rect {WINDOW}/></clipPath>
        <rect x="8" y="12" width="280" height="387" rx="36" fill="var(--ink)" opacity=".2"/>
        <rect x="5" y="3" width="280" height="389" rx="34" fill="{shade}" stroke="var(--ink)" stroke-width="4"/>
        <rect x="7" y="5" width="272" height="376" rx="32" fill="{light}"/>
        <rect x="28" y="338" width="234" height="15" rx="7.5" fill="var(--white)" opacity=".3"/>
        <g clip-path="url(#window)">
          <rect {WINDOW} fill="var(--white)"/>
          <rect {WINDOW} fill="{light}" opacity=".2"/>
          <g fill="{light}" opacity=".16">{rays}</g>
          <circle cx="145" cy="180" r="96" fill="var(--white)" opacity=".6"/>
          <rect y="{horizon}" width="290" height="100" fill="var(--cream-shade)"/>
          <rect y="{horizon}" width="290" height="4" fill="{shade}" opacity=".45"/>
          {sparkle(246, 44, 13)}{sparkle(256, 70, 6)}{sparkle(36, 124, 8)}
          {mat(light, shade) if exercise.on_mat else ""}
          {soft_shadow((55, floor - 9, 235, floor + 9))}
        </g>
        <rect {WINDOW} fill="none" stroke="var(--ink)" stroke-width="3"/>
        {figure(exercise, floor)}
        <circle cx="46" cy="45" r="41" fill="{shade}" stroke="var(--ink)" stroke-width="4"/>
        <circle cx="44" cy="42" r="35.5" fill="{light}"/>
        <path d="M14 36 A31 31 0 0 1 70 26 Q42 20 14 36" fill="var(--white)" opacity=".45"/>
        {lettering("DAY", 46, 32, 21, "white", outline=5)}
        {lettering(day, 46, 72, 46, "white", outline=7)}
        {lettering(exercise.name, 145, 369, 33, "white", outline=7)}'''


def save_card(day):
    picture.save(document(card(day), WIDTH, HEIGHT), f"Day_{day}.png")


def save_sheet():
    columns, gap, heading = 5, 18, 96
    width, height = columns * (WIDTH + gap) + gap, 2 * (HEIGHT + gap) + heading
    content = f'<rect width="{width}" height="{height}" rx="28" fill="var(--cream)"/>'
    content += lettering("Ten days, ten exercises", width / 2, 66, 54, "ink")
    for index in range(len(EXERCISES)):
        x, y = gap + index % columns * (WIDTH + gap), heading + index // columns * (HEIGHT + gap)
        content += f'<g transform="translate({x} {y})">{card(index + 1)}</g>'
    docs = picture.ART.parent / "docs"
    docs.mkdir(exist_ok=True)
    (docs / "exercises.png").write_bytes(picture.rasterise(document(content, width, height)))
