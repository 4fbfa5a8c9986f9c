// The main window and its handlers arrive here.
