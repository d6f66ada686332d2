void raster_canvas_placeholder() {}
