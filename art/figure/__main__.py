"""Draws everything that shows her: the exercises, the day cards and the close-up."""

from concurrent.futures import ProcessPoolExecutor

from .cards import save_card, save_sheet
from .exercises import EXERCISES
from .frames import save_frames
from .portrait import save_portrait

if __name__ == "__main__":
    with ProcessPoolExecutor() as pool:
        jobs = [pool.submit(save_sheet), pool.submit(save_portrait)]
        for day, exercise in enumerate(EXERCISES, 1):
            jobs += [pool.submit(save_frames, exercise), pool.submit(save_card, day)]
        for job in jobs:
            job.result()
