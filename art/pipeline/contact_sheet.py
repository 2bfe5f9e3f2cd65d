"""Pictures side by side on the colour of the counter, each in its frame and over its name."""
import base64

from pipeline.render import png_size, rasterise

WIDTH, TALLEST, GAP, CAPTION = 1800, 560, 10, 16


def draw(paths):
    cells, x, y, row_height = [], GAP, GAP, 0
    for path in paths:
        data = path.read_bytes()
        width, height = png_size(data)
        shrink = min(1, TALLEST / height)
        width, height = width * shrink, height * shrink
        cell_width = max(width, 6 * len(path.stem))
        if x + cell_width > WIDTH:
            x, y, row_height = GAP, y + row_height + CAPTION + GAP, 0
        box = f'x="{x}" y="{y}" width="{width}" height="{height}"'
        cells.append(f'<rect {box} fill="#eec48a"/><image {box} href="data:image/png;base64,{base64.b64encode(data).decode()}"/>'
                     f'<text x="{x}" y="{y + height + 12}" font-size="11" font-family="sans-serif">{path.stem}</text>')
        x, row_height = x + cell_width + GAP, max(row_height, height)
    total = round(y + row_height + CAPTION + GAP)
    return rasterise((WIDTH, total), f'<g transform="translate({-WIDTH / 2} {-total / 2})">'
                                     f'<rect width="{WIDTH}" height="{total}" fill="#fff"/>{"".join(cells)}</g>')
